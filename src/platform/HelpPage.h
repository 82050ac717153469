#pragma once
// The program's help: a Japanese page shipped in the resources, shown in a window of the program,
// so no web browser is needed.

class QWidget;
class QTextBrowser;

// Shows the help window (one per owner, raised when it is open already); null when the page
// cannot be read, and the caller tells the user.
QTextBrowser* ShowHelpPage(QWidget* owner);
