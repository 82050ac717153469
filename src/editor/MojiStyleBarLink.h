#pragma once
// Joins a card session to its window's font-style bar: shows the bar for the text the font-style
// tool picked, and applies each control of the bar to that text and its record at once. The
// changes are stored in the card but do not by themselves mark it modified.
//
// The session's four gates swallow the first change each edit box reports after a pick: the bar's
// own refresh writes the boxes, and only what follows is the user's (or the spins' write-back).

#include <QObject>
#include <QPointer>

class CardSession;
class CMojiStyleBar;

class MojiStyleBarLink : public QObject {
    Q_OBJECT
public:
    // Shows bar for the text in slot (already checked present by the view), joined to session.
    static void Show(CardSession& session, CMojiStyleBar& bar, int slot);

    void OnClicked(int id);
    void OnEditChanged(int id);

private:
    explicit MojiStyleBarLink(CardSession& session);
    static MojiStyleBarLink& Of(CardSession& session);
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

    CardSession& m_session;
    QPointer<CMojiStyleBar> m_bar;
};
