/*
 * Lets the user point at new places for missing photos. The constructor builds one row per missing
 * slot; a row's button starts Locate(), which asks for a file, has FoundWith() gather slot and
 * path pairs, hands them to the session in one call and lets Show() mark the outcome. Rows are
 * neither added nor removed afterwards. A row's enabled button doubles as the sign that its photo
 * is still missing, and FoundWith() relies on that.
 */
#include "editor/MissingPhotosDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "card/CardSession.h"
#include "card/HandOff.h"
#include "model/ShiftJis.h"
#include "platform/FileDialogs.h"
#include "platform/PictureMessages.h"

namespace {

constexpr const char* kMissingPhotosText =
    "次の写真のファイルが見つかりません。移動した写真は「場所を指定…」で今のファイルを選ぶと、"
    "カードに戻ります。同じフォルダーにあった写真は一緒に探します。";
constexpr const char* kLocateTitle = "写真の場所を指定";
constexpr const char* kClose = "閉じる";

QString FolderOf(const QString& file)
{
    // Works on the path's text alone, so it also gives the folder of a file that no longer exists.
    // Links are not resolved: folders are compared as they are written.
    return QFileInfo(file).absolutePath();
}

}  // namespace

MissingPhotosDialog::MissingPhotosDialog(CardSession& session, QWidget* parent) : QDialog(parent), m_session(session)
{
    setWindowTitle(QString::fromUtf8(kMissingPhotosTitle));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QString::fromUtf8(kMissingPhotosText), this);
    text->setWordWrap(true);
    layout->addWidget(text);

    // Made without a parent because the scroll area takes ownership in setWidget().
    auto* list = new QWidget;
    auto* grid = new QGridLayout(list);
    const CHagiroDoc& card = session.Card();
    for (int slot : session.Items().m_missingSlots) {
        Row row;
        row.slot = slot;
        row.file = QString::fromStdString(FileSystemPath(card.m_strImgPath.at(static_cast<size_t>(slot))));
        const int at = static_cast<int>(m_rows.size());
        // The label shows rich text, so names are escaped: a "<" or "&" in one would otherwise be
        // read as markup. The two-argument arg() fills both places in one pass, so a "%2" inside a
        // file name is left as it is.
        auto* name = new QLabel(QStringLiteral("<b>%1</b><br><small>%2</small>")
                                    .arg(QFileInfo(row.file).fileName().toHtmlEscaped(),
                                         QDir::toNativeSeparators(FolderOf(row.file)).toHtmlEscaped()));
        name->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row.status = new QLabel(QString::fromUtf8(kMissingPhotoNotFound));
        row.locate = new QPushButton(QString::fromUtf8(kMissingPhotosLocate));
        grid->addWidget(name, at, 0);
        grid->addWidget(row.status, at, 1);
        grid->addWidget(row.locate, at, 2);
        // The row's index is captured, not a reference to the row, because m_rows may move its
        // elements as it grows.
        connect(row.locate, &QPushButton::clicked, this, [this, at] { Locate(static_cast<size_t>(at)); });
        m_rows.push_back(row);
    }
    grid->setColumnStretch(0, 1);
    // The empty row after the last one takes the spare height and keeps the photo rows together at
    // the top.
    grid->setRowStretch(RowCount(), 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf8(kClose), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // Two rows give a height of 276 and seven give 516; from eight rows on it stays at 520 and the
    // list scrolls.
    resize(560, std::min(520, 180 + 48 * RowCount()));
}

QString MissingPhotosDialog::RowStatus(int row) const
{
    return m_rows.at(static_cast<size_t>(row)).status->text();
}

void MissingPhotosDialog::Locate(size_t row)
{
    FileDialogRequest request;
    request.title = QString::fromUtf8(kLocateTitle);
    request.filter = QString::fromUtf8(kPictureFileFilter);
    request.initialName = QFileInfo(m_rows[row].file).fileName();
    request.initialFolder = m_lastFolder;
    const std::optional<QString> chosen = FileDialogService::Instance().Ask(request, this);
    if (!chosen)
        return;
    // Kept even if the chosen path is then refused, so the next file dialog opens in the same
    // folder.
    m_lastFolder = FolderOf(*chosen);
    const std::vector<std::pair<int, std::string>> tried = FoundWith(row, *chosen);
    if (tried.empty())
        return;
    Show(tried, m_session.LocatePictures(tried));
}

// The chosen file comes first and may have any name; the other rows must match by file name. With
// /old/a.jpg, /old/b.jpg and /trip/c.jpg missing, choosing /new/x.jpg for the first also looks for
// /new/b.jpg, but not for c.jpg, which was in another folder. An empty result means the chosen
// path was refused, and then nothing else is looked for.
std::vector<std::pair<int, std::string>> MissingPhotosDialog::FoundWith(size_t row, const QString& chosen) const
{
    std::vector<std::pair<int, std::string>> found;
    // A path the card cannot keep is refused with its message.
    const std::optional<std::string> path = PathForHandOff(chosen);
    if (!path)
        return found;
    found.emplace_back(m_rows[row].slot, *path);
    const QString oldFolder = FolderOf(m_rows[row].file);
    const QDir newFolder(FolderOf(chosen));
    for (size_t other = 0; other < m_rows.size(); ++other) {
        const Row& candidate = m_rows[other];
        // Passes over the row being located, rows already found, and rows whose photo was in a
        // different folder.
        if (other == row || !candidate.locate->isEnabled() || FolderOf(candidate.file) != oldFolder)
            continue;
        const QString there = newFolder.filePath(QFileInfo(candidate.file).fileName());
        if (!QFileInfo(there).isFile())
            continue;
        // Quietly skipped when its name cannot be kept: the user can still point at it alone.
        if (const std::optional<std::string> bytes = Utf8ToShiftJis(there.toStdString());
            bytes && bytes->size() < kHandOffSize)
            found.emplace_back(candidate.slot, *bytes);
    }
    return found;
}

// Matches by slot: tried holds the pairs handed to the session, read the slots it gave back. Rows
// that were not tried keep their text.
void MissingPhotosDialog::Show(const std::vector<std::pair<int, std::string>>& tried, const std::vector<int>& read)
{
    for (Row& row : m_rows) {
        const bool wasTried =
            std::any_of(tried.begin(), tried.end(), [&](const auto& t) { return t.first == row.slot; });
        if (!wasTried)
            continue;
        const bool shown = std::find(read.begin(), read.end(), row.slot) != read.end();
        row.status->setText(QString::fromUtf8(shown ? kMissingPhotoFound : kMissingPhotoUnreadable));
        // An unreadable photo keeps its button, so another file can be chosen for it.
        row.locate->setEnabled(!shown);
    }
}
