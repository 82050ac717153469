#pragma once
// A book on disk for print-run tests: `count` friends in Tokyo, of whom the ones listed are in
// mourning for `year` and the others listed have no address; and the answer to the question a
// print run asks at its end.

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "address/AddressStore.h"

namespace run_book {

inline std::unique_ptr<AddressStore> WriteRunBook(const std::filesystem::path& path, int count, int year,
                                                  const std::set<int>& mourning, const std::set<int>& noAddress)
{
    StoreStatus status;
    std::unique_ptr<AddressStore> store = AddressStore::Open(path, BookAccess::CreateIfMissing, status);
    if (!store)
        return nullptr;
    std::vector<Contact> contacts;
    for (int i = 0; i < count; ++i) {
        Contact contact;
        contact.familyName = "宛名";
        contact.givenName = "太郎" + std::to_string(i);
        contact.familyReading = "アテナ";
        contact.givenReading = "タロウ" + std::to_string(1000 + i);  // the book's order is the creation order
        contact.postalCode = "1000001";
        if (!noAddress.contains(i))
            contact.address1 = "東京都千代田区千代田1-" + std::to_string(i + 1);
        contact.groups = {"友人"};
        if (mourning.contains(i))
            contact.history[year - 1].mourning = true;
        contacts.push_back(contact);
    }
    ImportCounts counts;
    if (!store->Import(contacts, DuplicatePolicy::KeepBoth, counts).Ok())
        return nullptr;
    return store;
}

// The hundred friends the print-run tests print: three in mourning and two without an address
// are left out, so the run is 95 cards.
inline const std::set<int> kHundredInMourning = {7, 42, 77};
inline const std::set<int> kHundredWithoutAddress = {13, 64};

inline std::unique_ptr<AddressStore> WriteHundredBook(const std::filesystem::path& path, int year)
{
    return WriteRunBook(path, 100, year, kHundredInMourning, kHundredWithoutAddress);
}

// Answers the question at the end of the run when it comes: every card but the unticked rows.
inline void ConfirmWhenAsked(const std::set<int>& untick, int& asked)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, untick, &asked] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() != QStringLiteral("confirmPrinted") || !widget->isVisible())
                continue;
            auto* list = widget->findChild<QListWidget*>(QStringLiteral("printedCards"));
            asked = list->count();
            for (const int row : untick)
                list->item(row)->setCheckState(Qt::Unchecked);
            static_cast<QDialog*>(widget)->accept();
            timer->deleteLater();
            return;
        }
    });
    timer->start(20);
}

}  // namespace run_book
