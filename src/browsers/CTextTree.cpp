/*
 * Shows a prepared tree of phrases and text files, and turns a double-click on a leaf into a pick
 * for the handler. OnInitialUpdate has the whole tree built as TextTreeNode values, and InsertNode
 * copies it into widget items, storing each node's original bytes as item data beside the text
 * shown. OnDblclk makes the pick from those bytes rather than from the displayed text, which may
 * have had its line breaks changed.
 */
#include "browsers/CTextTree.h"

#include <QMouseEvent>
#include <QPixmap>

#include "browsers/TextFileScan.h"
#include "browsers/TextTreeImages.h"
#include "platform/MessageService.h"

namespace {

QByteArray ToBytes(const std::string& text)
{
    // The length is passed along, so a zero byte inside the text does not cut it short.
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// A phrase's CR LF shows as a line break in the tree.
QString DisplayText(const std::string& label)
{
    QString text = QString::fromUtf8(label);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QIcon TreeIcon(int image, int selectedImage)
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(TextTreeImageAt(image)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(TextTreeImageAt(selectedImage)), QIcon::Selected);
    return icon;
}

}  // namespace

CTextTree::CTextTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setIconSize(QSize(kTextTreeImageSize, kTextTreeImageSize));
    setExpandsOnDoubleClick(true);
}

QTreeWidgetItem* CTextTree::CategoryItem(int index) const
{
    // An index outside 0 to 11 gives null; one inside gives null too until the tree has been
    // built.
    if (index < 0 || index >= kCategoryCount)
        return nullptr;
    return m_ahCategory[static_cast<size_t>(index)];
}

void CTextTree::OnInitialUpdate(const std::string& folder)
{
    // Deletes the old items, so the item pointers kept here dangle until they are set again below.
    clear();
    m_szFolder = folder;
    const TextTreeNode tree = BuildTextBrowserTree(folder, ScanTextFiles(folder), Today());
    m_hRoot = InsertNode(nullptr, tree);
    // Relies on the order BuildTextBrowserTree gives: phrases first under the root, the folder
    // second, and the categories in index order under the phrases.
    m_hKanyoku = m_hRoot->child(0);
    m_hFolder = m_hRoot->child(1);
    for (int i = 0; i < kCategoryCount; ++i)
        m_ahCategory[static_cast<size_t>(i)] = m_hKanyoku->child(i);
    m_hRoot->setExpanded(true);
    m_hKanyoku->setExpanded(true);
    m_hFolder->setExpanded(true);
}

QTreeWidgetItem* CTextTree::InsertNode(QTreeWidgetItem* parent, const TextTreeNode& node)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, DisplayText(node.label));
    item->setData(0, kShiftJisRole, ToBytes(node.shiftJis));
    item->setData(0, kLabelRole, ToBytes(node.label));
    item->setData(0, kImageRole, node.image);
    item->setData(0, kSelectedImageRole, node.selectedImage);
    item->setIcon(0, TreeIcon(node.image, node.selectedImage));
    for (const TextTreeNode& child : node.children)
        InsertNode(item, child);
    return item;
}

void CTextTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The tree's own expand and collapse come first; a double-click beside every item picks nothing.
    QTreeWidget::mouseDoubleClickEvent(event);
    if (QTreeWidgetItem* item = itemAt(event->position().toPoint()))
        OnDblclk(item);
}

void CTextTree::OnDblclk(QTreeWidgetItem* item)
{
    // Branches only expand and collapse.
    if (item->childCount() > 0 || !item->parent())
        return;
    const TextPick pick = PickForLeaf(m_szFolder, ToStdString(item->data(0, kShiftJisRole).toByteArray()),
                                      ToStdString(item->parent()->data(0, kLabelRole).toByteArray()));
    // The handler's answer decides the beep: only true sounds it.
    if (m_pickHandler && m_pickHandler(pick))
        MessageBeep(BeepKind::Default);
}
