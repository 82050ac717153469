#pragma once
// The photos of a card just opened whose files are not there: one row per file with
// 「場所を指定…」. The user picks the file at its new place; the other missing photos that were in
// the same folder are looked for in the chosen folder at once. Each choice is one edit of the
// card (undoable), and the photos found show on the card at once.

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class CardSession;
class QLabel;
class QPushButton;

inline constexpr const char* kMissingPhotosTitle = "見つからない写真";
inline constexpr const char* kMissingPhotosLocate = "場所を指定…";
inline constexpr const char* kMissingPhotoFound = "見つかりました";
inline constexpr const char* kMissingPhotoNotFound = "見つかりません";
inline constexpr const char* kMissingPhotoUnreadable = "読み込めません";

class MissingPhotosDialog : public QDialog {
    Q_OBJECT
public:
    // One row for each slot the session could not find the file of when it opened.
    MissingPhotosDialog(CardSession& session, QWidget* parent);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    QPushButton* LocateButton(int row) const { return m_rows.at(static_cast<size_t>(row)).locate; }
    QString RowStatus(int row) const;

private:
    struct Row {
        int slot = 0;
        QString file;  // where the card last had it
        QLabel* status = nullptr;
        QPushButton* locate = nullptr;
    };

    void Locate(size_t row);
    // The chosen file for row, and the files of the same name in the chosen folder for the other
    // rows still missing that were in row's folder: slot and Shift-JIS path each.
    std::vector<std::pair<int, std::string>> FoundWith(size_t row, const QString& chosen) const;
    void Show(const std::vector<std::pair<int, std::string>>& tried, const std::vector<int>& read);

    CardSession& m_session;
    std::vector<Row> m_rows;
    QString m_lastFolder;
};
