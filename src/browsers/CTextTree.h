#pragma once
// The text browser's view: the stock phrases and the text files of one folder as a tree. A
// double-click on a phrase or on a file's preview hands it to the postcard editor.

#include <QTreeWidget>
#include <array>
#include <string>

#include "browsers/TextPick.h"
#include "browsers/TextTreeNode.h"

class CTextTree : public QTreeWidget {
public:
    // Item data beside the shown text.
    static constexpr int kShiftJisRole = Qt::UserRole;  // QByteArray: TextTreeNode::shiftJis
    static constexpr int kLabelRole = Qt::UserRole + 1;  // QByteArray: TextTreeNode::label
    static constexpr int kImageRole = Qt::UserRole + 2;  // int: normal image index
    static constexpr int kSelectedImageRole = Qt::UserRole + 3;  // int: selected image index
    static constexpr int kCategoryCount = 12;

    explicit CTextTree(QWidget* parent = nullptr);

    // Builds (or rebuilds) the tree for folder: the root, "慣用句" and the folder with its text
    // files; the root, "慣用句" and the folder node are expanded, the categories collapsed.
    void OnInitialUpdate(const std::string& folder);

    // Where picks go; without a handler a pick goes nowhere and nothing sounds.
    void SetPickHandler(TextPickHandler handler) { m_pickHandler = std::move(handler); }

    QTreeWidgetItem* RootItem() const { return m_hRoot; }
    QTreeWidgetItem* KanyokuItem() const { return m_hKanyoku; }
    QTreeWidgetItem* FolderItem() const { return m_hFolder; }
    QTreeWidgetItem* CategoryItem(int index) const;
    const std::string& Folder() const { return m_szFolder; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QTreeWidgetItem* InsertNode(QTreeWidgetItem* parent, const TextTreeNode& node);
    void OnDblclk(QTreeWidgetItem* item);

    std::string m_szFolder;
    TextPickHandler m_pickHandler;
    // Items belong to the tree widget; these only point at them.
    QTreeWidgetItem* m_hRoot = nullptr;
    QTreeWidgetItem* m_hKanyoku = nullptr;
    QTreeWidgetItem* m_hFolder = nullptr;
    std::array<QTreeWidgetItem*, kCategoryCount> m_ahCategory{};
};
