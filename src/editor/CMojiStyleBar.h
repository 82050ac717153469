#pragma once
// The font-style bar docked at the bottom of each postcard window. It stays hidden until the
// font-style tool picks a text block.

#include <QWidget>

class CMojiStyleBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kControlId = 106;

    explicit CMojiStyleBar(QWidget* parent = nullptr);
};
