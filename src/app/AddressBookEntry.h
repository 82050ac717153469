#pragma once
// The 住所録 command: a menu entry in every menu set's first popup and a button on a tool bar of
// its own (the program's tool bar keeps its fixed buttons), both opening the address book
// window in the MDI area (or bringing the open one forward).

#include <map>
#include <vector>

class QMdiArea;
class QMainWindow;
class QMenu;

void InstallAddressBookEntry(QMainWindow& frame, QMdiArea& mdiArea, const std::map<int, std::vector<QMenu*>>& menus);

// Opens the address book window on the user's book, or activates it when it is open.
void OpenAddressBook(QMdiArea& mdiArea);
