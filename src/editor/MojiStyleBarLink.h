#pragma once
// Joins a card view to its window's font-style bar: shows the bar for the text the font-style
// tool picked, and applies each control of the bar to that text and its record at once. The
// changes are stored in the card but do not by themselves mark it modified.
//
// The view's four gates swallow the first change each edit box reports after a pick: the bar's
// own refresh writes the boxes, and only what follows is the user's (or the spins' write-back).

#include <QObject>
#include <QPointer>

class CHagiroView;
class CMojiStyleBar;

class MojiStyleBarLink : public QObject {
    Q_OBJECT
public:
    // Shows bar for the text in slot (already checked present by the view), joined to view.
    static void Show(CHagiroView& view, CMojiStyleBar& bar, int slot);

    void OnClicked(int id);
    void OnEditChanged(int id);

private:
    explicit MojiStyleBarLink(CHagiroView& view);
    static MojiStyleBarLink& Of(CHagiroView& view);
    void Attach(CMojiStyleBar& bar);

    void OnTextColour();
    void OnShadowColour();
    void OnItalic();
    void OnBold();
    void OnShadow();
    void OnSize();
    void OnAngle();
    void OnShadowAngle();
    void OnShadowDistance();
    void RedrawNow();

    CHagiroView& m_view;
    QPointer<CMojiStyleBar> m_bar;
};
