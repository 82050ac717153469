#pragma once
// Small helpers of the address book window tests: the book as stored, and a named widget.

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <vector>

#include "address/AddressStore.h"

namespace book_on_disk {

// Every contact of the book at path, read through a store of its own.
inline std::vector<Contact> Stored(const std::filesystem::path& path)
{
    StoreStatus status;
    auto store = AddressStore::Open(path, BookAccess::ReadOnly, status);
    std::vector<Contact> contacts;
    if (store)
        store->ReadAll(contacts);
    return contacts;
}

template <typename T>
T* Named(const QWidget& window, const char* name)
{
    T* widget = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

}  // namespace book_on_disk
