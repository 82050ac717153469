#pragma once
// The 「スタンプ」 palette: the ornaments and the twelve animals the program draws, a seal (落款)
// made from the characters given, and on a second page emoji from the colour font. A click puts
// the stamp in the middle of the card window activated last, as one step of its history.

#include <QDialog>

#include "design/CardStamps.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;

#include <functional>

class StampPalette : public QDialog {
    Q_OBJECT
public:
    // place puts a chosen stamp on the card window activated last.
    using StampPlacer = std::function<void(const CardStamp&)>;
    StampPalette(int year, StampPlacer place, QWidget* parent = nullptr);

    QListWidget* Ornaments() const { return m_ornaments; }
    QListWidget* Emoji() const { return m_emoji; }
    // The seal the seal page would press now.
    CardStamp Seal() const;

signals:
    // Emitted for every stamp chosen, before it is handed to the card window.
    void StampChosen(const CardStamp& stamp);

private:
    QWidget* MakeStampPage(int year);
    QWidget* MakeEmojiPage();
    void Choose(const QListWidgetItem* item);
    void Hand(const CardStamp& stamp);

    std::vector<CardStamp> m_choices;
    QListWidget* m_ornaments = nullptr;
    QListWidget* m_emoji = nullptr;
    QLineEdit* m_sealText = nullptr;
    QComboBox* m_sealShape = nullptr;
    QComboBox* m_sealInk = nullptr;
    uint32_t m_seed = 1;
    StampPlacer m_place;
};

// The palette of the program, made on first use and raised after.
void ShowStampPalette(int year, StampPalette::StampPlacer place, QWidget* parent);
