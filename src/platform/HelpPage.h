#pragma once
// The program's help: a Japanese page shipped in the resources, copied to a temporary folder and
// opened in the desktop's browser.

#include <QString>

// The local copy of the help page (written when missing or out of date); empty when it cannot be written.
QString HelpPageFile();
// Opens the help page; false when there is no page or the desktop cannot show it.
bool OpenHelpPage();
