/*
 * Ties the style bar to the text it edits. Show() fills the bar from the text and the card; the
 * bar's signals then come back through RecordEdit() to OnClicked() or OnEditChanged(), which pick
 * a handler by control id. A handler changes both the live text and the card's record for the same
 * slot, and a redraw follows; updating just one of the two would leave the display and the card's
 * data in disagreement. The current slot and the gate flags live in the session's StyleBar(), not
 * here.
 */
#include "editor/MojiStyleBarLink.h"

#include <QColor>

#include "card/CardSession.h"
#include "editor/CMojiStyleBar.h"
#include "editor/OperationDialogService.h"
#include "editor/UpDownControl.h"
#include "platform/MessageService.h"

namespace {
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;
// Weights up to this one count as not bold when the bold button is pressed.
constexpr int kBoldUpTo = 500;
// What the Edit menu calls a change made on the bar (元に戻す: フォントスタイル).
constexpr const char* kUndoStyle = "フォントスタイル";

// Taken apart by channel because the byte orders differ: a COLORREF has red in its lowest byte,
// while Qt's packed colour has blue there.
QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}
COLORREF ToColorRef(const QColor& colour)
{
    return RGB(static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
               static_cast<uint8_t>(colour.blue()));
}

// The merge id of changes to one edit box of one text: never -1.
int BoxMergeId(int slot, int box)
{
    // The box ids used here are below 10000, so two slots cannot share an id: slot 2 with box 1014
    // gives 21014.
    return slot * 10000 + box;
}

// Lets the first change report through the gate and closes it; true when the report is applied.
bool PassGate(bool& gate)
{
    // A report that finds the flag false only sets it and is dropped; later ones are applied until
    // the flag is cleared elsewhere.
    if (!gate) {
        gate = true;
        return false;
    }
    return true;
}
}  // namespace

MojiStyleBarLink::MojiStyleBarLink(CardSession& session) : QObject(&session), m_session(session)
{}

MojiStyleBarLink& MojiStyleBarLink::Of(CardSession& session)
{
    // The link is a child of its session, so this search finds the one made earlier, and the
    // session deletes it along with itself.
    if (auto* existing = session.findChild<MojiStyleBarLink*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new MojiStyleBarLink(session);
}

void MojiStyleBarLink::Attach(CMojiStyleBar& bar)
{
    // Connecting the same bar again would run the handlers twice for one signal.
    if (m_bar == &bar)
        return;
    if (m_bar)
        disconnect(m_bar, nullptr, this, nullptr);
    m_bar = &bar;
    // Each button is one undo step; the keystrokes and spin steps that change one box of one text,
    // one after another, are one step together.
    const QString step = QString::fromUtf8(kUndoStyle);
    connect(&bar, &CMojiStyleBar::Clicked, this,
            [this, step](int id) { m_session.RecordEdit(step, [&] { OnClicked(id); }); });
    // The slot is read when the signal arrives, not when the bar is attached, so edits to two
    // different texts get different merge ids.
    connect(&bar, &CMojiStyleBar::EditChanged, this, [this, step](int id) {
        m_session.RecordEdit(
            step, [&] { OnEditChanged(id); }, BoxMergeId(m_session.StyleBar().slot, id));
    });
}

void MojiStyleBarLink::Show(CardSession& session, CMojiStyleBar& bar, int slot)
{
    MojiStyleBarLink& link = Of(session);
    link.Attach(bar);
    const CHagiroDoc& card = session.Card();
    const size_t i = static_cast<size_t>(slot);
    // With no text in the slot the bar is already attached, but is neither filled nor shown.
    CClptext* text = session.Text(slot);
    if (!text)
        return;
    // The font comes from the live text and the shadow values from the card's arrays, so the
    // handlers must keep both up to date.
    bar.EnableHorizontalControls(!text->IsVertical());
    bar.m_lfText = text->m_lf;
    bar.m_bTextShadow = card.m_bShadow[i];
    bar.m_nTextShadowAngle = card.m_nShadowAngle[i];
    bar.m_nTextShadowDist = card.m_wShadowDist[i];
    bar.UpdateControls();
    bar.show();
}

void MojiStyleBarLink::OnClicked(int id)
{
    // The click handlers below use Text() without checking it, so they depend on this test.
    if (!m_session.Text(m_session.StyleBar().slot))
        return;
    switch (id) {
    case 1013: OnTextColour(); break;
    case 1018: OnShadowColour(); break;
    case 1002: OnItalic(); break;
    case 1021: OnBold(); break;
    case 1019: OnShadow(); break;
    default: return;
    }
    RedrawNow();
}

void MojiStyleBarLink::OnEditChanged(int id)
{
    // Covers both things the edit handlers use unchecked: the bar, whose spins they read, and the
    // text.
    if (!m_bar || !m_session.Text(m_session.StyleBar().slot))
        return;
    // Each box has its own gate, so the first report of one box does not open another. The
    // handlers read the value from the spin that goes with the box: 1003 for box 1000, 1020 for
    // 1001, 1015 for 1014 and 1017 for 1016.
    switch (id) {
    case 1000:
        if (!PassGate(m_session.StyleBar().sizeArmed))
            return;
        OnSize();
        break;
    case 1001:
        if (!PassGate(m_session.StyleBar().angleArmed))
            return;
        OnAngle();
        break;
    case 1014:
        if (!PassGate(m_session.StyleBar().shadowAngleArmed))
            return;
        OnShadowAngle();
        break;
    case 1016:
        if (!PassGate(m_session.StyleBar().shadowDistanceArmed))
            return;
        OnShadowDistance();
        break;
    default: return;
    }
    RedrawNow();
}

void MojiStyleBarLink::OnTextColour()
{
    const size_t i = static_cast<size_t>(m_session.StyleBar().slot);
    CClptext& text = *m_session.Text(static_cast<int>(i));
    const std::optional<QColor> chosen =
        OperationDialogService::Instance().ChooseColour(ToQColor(text.m_crText), m_bar.data());
    if (!chosen)
        return;
    // A copy, so that the font passed in is not a pointer into the object being changed.
    const LOGFONT lf = text.m_lf;
    text.ApplyStyle(&lf, ToColorRef(*chosen), text.Tag());
    CMojimode& record = m_session.Card().m_TextStyle[i];
    // Read back from the text after ApplyStyle(), so the card records the colour the text now has.
    record.m_byRed = GetRValue(text.m_crText);
    record.m_byGreen = GetGValue(text.m_crText);
    record.m_byBlue = GetBValue(text.m_crText);
}

void MojiStyleBarLink::OnShadowColour()
{
    const size_t i = static_cast<size_t>(m_session.StyleBar().slot);
    CClptext& text = *m_session.Text(static_cast<int>(i));
    const std::optional<QColor> chosen =
        OperationDialogService::Instance().ChooseColour(ToQColor(text.m_crShadow), m_bar.data());
    if (!chosen)
        return;
    // The shadow colour is set directly on the text, and the card keeps it as three separate
    // bytes.
    text.m_crShadow = ToColorRef(*chosen);
    CHagiroDoc& card = m_session.Card();
    card.m_byShadowRed[i] = GetRValue(text.m_crShadow);
    card.m_byShadowGreen[i] = GetGValue(text.m_crShadow);
    card.m_byShadowBlue[i] = GetBValue(text.m_crShadow);
}

namespace {
// Applies a changed copy of the text's font and stores it in the record.
template <typename Change>
void ChangeFont(CardSession& session, Change&& change)
{
    // The callback sees just the copy; the colour and tag are passed back as they were. The caller
    // must have made sure that the slot holds a text.
    const size_t i = static_cast<size_t>(session.StyleBar().slot);
    CClptext& text = *session.Text(static_cast<int>(i));
    LOGFONT lf = text.m_lf;
    change(lf);
    text.ApplyStyle(&lf, text.m_crText, text.Tag());
    session.Card().m_TextStyle[i].m_lf = lf;
}
}  // namespace

void MojiStyleBarLink::OnItalic()
{
    MessageBeep(BeepKind::Default);
    // Any value other than 1 counts as upright and becomes 1.
    ChangeFont(m_session, [](LOGFONT& lf) { lf.lfItalic = lf.lfItalic == 1 ? 0 : 1; });
}

void MojiStyleBarLink::OnBold()
{
    MessageBeep(BeepKind::Default);
    // A weight of 400 or 500 becomes 700; 600 or 700 becomes 400. An in-between weight is
    // therefore not restored by a second press.
    ChangeFont(m_session, [](LOGFONT& lf) { lf.lfWeight = lf.lfWeight <= kBoldUpTo ? kBoldWeight : kNormalWeight; });
}

void MojiStyleBarLink::OnShadow()
{
    MessageBeep(BeepKind::Default);
    const size_t i = static_cast<size_t>(m_session.StyleBar().slot);
    CClptext& text = *m_session.Text(static_cast<int>(i));
    text.m_bShadow = text.m_bShadow == 1 ? 0 : 1;
    m_session.Card().m_bShadow[i] = static_cast<uint8_t>(text.m_bShadow);
}

// A spin that cannot take the edit box's text (typing under way, or a stored value outside the
// spin's range shown as it stands) changes nothing.
void MojiStyleBarLink::OnSize()
{
    bool error = false;
    // The number comes from the spin, not from the edit box's text, and error tells whether it can
    // be used.
    const int height = m_bar->Spin(1003)->GetPos(&error);
    if (error)
        return;
    MessageBeep(BeepKind::Default);
    ChangeFont(m_session, [height](LOGFONT& lf) { lf.lfHeight = height; });
}

void MojiStyleBarLink::OnAngle()
{
    bool error = false;
    int degrees = m_bar->Spin(1020)->GetPos(&error);
    if (error)
        return;
    // Escapements are kept from 0 to 3590: -30 degrees is 3300.
    if (degrees < 0)
        degrees += 360;
    // lfEscapement counts tenths of a degree, so 45 is stored as 450.
    ChangeFont(m_session, [degrees](LOGFONT& lf) { lf.lfEscapement = degrees * 10; });
}

void MojiStyleBarLink::OnShadowAngle()
{
    bool error = false;
    const int angle = m_bar->Spin(1015)->GetPos(&error);
    if (error)
        return;
    const size_t i = static_cast<size_t>(m_session.StyleBar().slot);
    // Stored in whole degrees just as the spin gives them, without the shift to positive values
    // and the factor of 10 used for the text's own angle.
    m_session.Text(static_cast<int>(i))->m_nShadowAngle = angle;
    m_session.Card().m_nShadowAngle[i] = angle;
}

void MojiStyleBarLink::OnShadowDistance()
{
    bool error = false;
    const int distance = m_bar->Spin(1017)->GetPos(&error);
    if (error)
        return;
    const size_t i = static_cast<size_t>(m_session.StyleBar().slot);
    m_session.Text(static_cast<int>(i))->m_nShadowDist = distance;
    // The card's value is narrowed to 16 bits, while the text receives the int itself.
    m_session.Card().m_wShadowDist[i] = static_cast<int16_t>(distance);
}

void MojiStyleBarLink::RedrawNow()
{
    m_session.RepaintNow();
}
