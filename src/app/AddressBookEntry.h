#pragma once
// The address commands: 住所録 (the address book) and 宛名面 (the address side of the cards), each
// a menu entry in every menu set's first popup and a button on a tool bar of their own (the
// program's tool bar keeps its fixed buttons), each opening its window in the MDI area (or
// bringing the open one forward).

#include <map>
#include <vector>

class ProfileFile;
class QMdiArea;
class QMainWindow;
class QMenu;

void InstallAddressEntries(QMainWindow& frame, QMdiArea& mdiArea, const std::map<int, std::vector<QMenu*>>& menus,
                           ProfileFile& profile);

// Opens the address book window on the user's book, or activates it when it is open. A list the
// window asks to print is printed from the address-side window with the profile's options.
void OpenAddressBook(QMdiArea& mdiArea, ProfileFile& profile);

// Before the program quits: asks about a contact edited in the address book window; false when
// the user stays.
bool AddressBookMayClose(QMdiArea& mdiArea);

// Opens the address-side window on the user's book with the options kept in the profile, or
// activates it (reading the book again, which the address book window may have changed).
void OpenAddressSide(QMdiArea& mdiArea, ProfileFile& profile);

// 「両面を印刷」 of the card window activated last, from the address-side window (opened for it).
void OpenBothSidesRun(QMdiArea& mdiArea, ProfileFile& profile);
