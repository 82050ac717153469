#pragma once
// テンプレートから新規作成: the gallery of templates as live thumbnails of the cards they make for
// the year chosen, filtered by kind; a double-click or 作成 takes the template chosen.

#include <QDialog>

#include <optional>
#include <vector>

#include "card/TemplateGallery.h"
#include "model/SenderData.h"

class QListWidget;
class QSpinBox;

class TemplateGalleryDialog : public QDialog {
    Q_OBJECT
public:
    TemplateGalleryDialog(const SenderData& sender, int year, QWidget* parent = nullptr);

    // The template chosen (after the dialog was accepted).
    std::optional<GalleryEntry> Chosen() const;
    int Year() const;
    // The cards shown, in gallery order (for tests and benchmarks).
    QListWidget* Thumbnails() const { return m_thumbnails; }
    QListWidget* Kinds() const { return m_kinds; }

private:
    void FillThumbnails();
    void ShowKind();

    SenderData m_sender;
    std::vector<GalleryEntry> m_entries;
    QListWidget* m_kinds = nullptr;
    QListWidget* m_thumbnails = nullptr;
    QSpinBox* m_year = nullptr;
};

// The card the chosen entry makes, or nothing after telling the user why it could not be made.
std::optional<CHagiroDoc> CardFromGallery(const TemplateGalleryDialog& gallery, const SenderData& sender,
                                          QWidget* parent);
