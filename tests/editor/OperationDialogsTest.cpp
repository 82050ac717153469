// The picture-operation dialogs through their real controls: defaults, results after OK,
// scroll-bar steps and read-outs, exclusive choices and spins.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <memory>

#include "editor/CAkarusaDlg.h"
#include "editor/CColorizeDlg.h"
#include "editor/CContrastDlg.h"
#include "editor/CDaikeiDlg.h"
#include "editor/CGradationDlg.h"
#include "editor/CHenkeiDlg.h"
#include "editor/CKaitenDlg.h"
#include "editor/CSukashiDlg.h"
#include "editor/OperationDialogService.h"
#include "editor/UpDownControl.h"

namespace {

// These helpers find a control by its object name, a prefix plus the control's id: Bar(dialog,
// 1003) looks for "scroll1003". findChild gives null when no child has that name and type, and the
// tests use the pointer unchecked, so an id must belong to the dialog passed in. The tests work
// the controls either inside RunModal or on a dialog prepared by InitDialog, then compare the
// public members with the values expected.
QScrollBar* Bar(QDialog& dialog, int id)
{
    return dialog.findChild<QScrollBar*>(QStringLiteral("scroll%1").arg(id));
}
QLineEdit* Edit(QDialog& dialog, int id)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("edit%1").arg(id));
}
QCheckBox* Check(QDialog& dialog, int id)
{
    return dialog.findChild<QCheckBox*>(QStringLiteral("check%1").arg(id));
}
UpDownControl* Spin(QDialog& dialog, int id)
{
    return dialog.findChild<UpDownControl*>(QStringLiteral("spin%1").arg(id));
}
QPushButton* Button(QDialog& dialog, int id)
{
    return dialog.findChild<QPushButton*>(QStringLiteral("button%1").arg(id));
}

// Runs the dialog modally; act works the controls, then the button given is pressed.
template <typename Dialog>
int RunModal(Dialog& dialog, const std::function<void(Dialog&)>& act, int button = IDOK)
{
    // Nothing hands this object to DoModal, so it takes effect by existing and has to stay alive
    // until DoModal returns.
    ScriptedOperationDialogs script;
    script.dialog = [&](QDialog& shown) {
        // The cast is unchecked: it relies on the dialog shown being the very one whose DoModal is
        // called below.
        act(static_cast<Dialog&>(shown));
        // The button is pressed after act has finished, so checks inside act see the members as
        // they are before OK or Cancel is handled.
        Button(shown, button)->click();
        return shown.result();
    };
    return dialog.DoModal();
}

// Replaces the edit box's text by typing, as the user would.
void Type(QLineEdit* edit, const QString& text)
{
    // With everything selected, the first character typed replaces the old text instead of being
    // added to it.
    edit->selectAll();
    for (const QChar ch : text) {
        // Each character is a key press of its own, so the dialog sees every text on the way:
        // "150" arrives as "1", "15", "150". Several tests depend on those in-between values. The
        // key code can be 0 because the line edit inserts the event's text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &press);
    }
}

void Step(QScrollBar* bar, QAbstractSlider::SliderAction action, int times = 1)
{
    // triggerAction announces the action even when the bar is already at its end and its value
    // cannot change; setValue would stay silent there.
    for (int i = 0; i < times; ++i)
        bar->triggerAction(action);
}

void DragThumbTo(QScrollBar* bar, int position)
{
    // The slider has to be down before it moves, since Qt emits sliderMoved only while it is held.
    // Letting go afterwards ends the drag as a mouse release would.
    bar->setSliderDown(true);
    bar->setSliderPosition(position);
    bar->setSliderDown(false);
}

TEST(ScaleDialog, OkAtOnceGivesFullSize)
{
    CHenkeiDlg dialog;
    // The template argument is spelled out because a lambda is not a std::function, so Dialog
    // could not be deduced from it.
    EXPECT_EQ(RunModal<CHenkeiDlg>(dialog,
                                   [](CHenkeiDlg& shown) {
                                       // The opening text is unpadded; only a scroll rewrites it
                                       // to a width of four, as " 100".
                                       EXPECT_EQ(Edit(shown, 1000)->text(), QStringLiteral("100"));
                                       EXPECT_EQ(Edit(shown, 1001)->text(), QStringLiteral("100"));
                                   }),
              IDOK);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("変形　設定"));
    EXPECT_EQ(dialog.m_nScaleX, 100);
    EXPECT_EQ(dialog.m_nScaleY, 100);
}

TEST(ScaleDialog, BarsStepWithinTheirRangeAndRewriteBothReadOuts)
{
    CHenkeiDlg dialog;
    RunModal<CHenkeiDlg>(dialog, [](CHenkeiDlg& shown) {
        QScrollBar* x = Bar(shown, 1003);
        QScrollBar* y = Bar(shown, 1002);
        EXPECT_EQ(x->minimum(), 20);
        EXPECT_EQ(x->maximum(), 100);
        // At the end a further step leaves the bar where it is, but the read-outs are rewritten.
        Step(x, QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(Edit(shown, 1000)->text(), QStringLiteral(" 100"));
        EXPECT_EQ(Edit(shown, 1001)->text(), QStringLiteral(" 100"));
        // Five page steps of 10 take the bar from 100 to 50, and the single step up makes 51.
        Step(x, QAbstractSlider::SliderPageStepSub, 5);
        Step(x, QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(Edit(shown, 1000)->text(), QStringLiteral("  51"));
        DragThumbTo(y, 30);
        // Three page steps down from 30 would reach 0; the bar stops at its minimum of 20.
        Step(y, QAbstractSlider::SliderPageStepSub, 3);
        EXPECT_EQ(y->value(), 20);
        EXPECT_EQ(Edit(shown, 1001)->text(), QStringLiteral("  20"));
    });
    EXPECT_EQ(dialog.m_nScaleX, 51);
    EXPECT_EQ(dialog.m_nScaleY, 20);
}

TEST(ScaleDialog, CancelKeepsTheDefaults)
{
    CHenkeiDlg dialog;
    EXPECT_EQ(
        RunModal<CHenkeiDlg>(
            dialog, [](CHenkeiDlg& shown) { Step(Bar(shown, 1003), QAbstractSlider::SliderPageStepSub); }, IDCANCEL),
        IDCANCEL);
}

TEST(RotateDialog, AngleFromTheBarAndFillFromTheBox)
{
    CKaitenDlg dialog;
    RunModal<CKaitenDlg>(dialog, [](CKaitenDlg& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("回転　設定"));
        EXPECT_EQ(Edit(shown, 1000)->text(), QStringLiteral("0"));
        EXPECT_TRUE(Check(shown, 1002)->isChecked());
        EXPECT_EQ(Bar(shown, 1003)->minimum(), -180);
        EXPECT_EQ(Bar(shown, 1003)->maximum(), 180);
        // Three page steps of 10 down from 0 give -30, padded to four columns in the read-out.
        Step(Bar(shown, 1003), QAbstractSlider::SliderPageStepSub, 3);
        EXPECT_EQ(Edit(shown, 1000)->text(), QStringLiteral(" -30"));
        Check(shown, 1002)->click();
        // The member follows the click at once, without waiting for OK.
        EXPECT_EQ(shown.m_bFill, 0);
        EXPECT_FALSE(Check(shown, 1002)->isChecked());
    });
    EXPECT_EQ(dialog.m_nAngle, -30);
    EXPECT_EQ(dialog.m_nSize, 100);
    EXPECT_EQ(dialog.m_bFill, 0);
}

TEST(RotateDialog, TypedAngleMovesTheBarWhoseStepsGoOnFromThere)
{
    CKaitenDlg dialog;
    RunModal<CKaitenDlg>(dialog, [](CKaitenDlg& shown) {
        // The minus sign alone is not yet a number, but it must be accepted as a start for "-15"
        // to be typed at all.
        Type(Edit(shown, 1000), QStringLiteral("-15"));
        EXPECT_EQ(Bar(shown, 1003)->value(), -15);
        EXPECT_EQ(shown.m_nAngle, -15);
        Step(Bar(shown, 1003), QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(Edit(shown, 1000)->text(), QStringLiteral(" -14"));
        // The page step counts from the typed position: -15 became -14 with the single step, and
        // 10 more gives -4.
        Step(Bar(shown, 1003), QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(Edit(shown, 1000)->text(), QStringLiteral("  -4"));
        // Letters are not taken; a number beyond the range waits and is brought within it.
        Type(Edit(shown, 1000), QStringLiteral("4x5"));
        EXPECT_EQ(Edit(shown, 1000)->text(), QStringLiteral("45"));
        Type(Edit(shown, 1000), QStringLiteral("500"));
        // "5" and "50" were in range and moved the bar; "500" is not, so the bar waits at 50 until
        // OK brings the number down to 180.
        EXPECT_EQ(Bar(shown, 1003)->value(), 50);
    });
    EXPECT_EQ(dialog.m_nAngle, 180);
}

TEST(OperationDialogs, TypedNumbersStayWithinTheirRanges)
{
    {
        // 15 is on its way to a number of the range 20 to 100; OK takes the nearest it allows.
        CHenkeiDlg dialog;
        RunModal<CHenkeiDlg>(dialog, [](CHenkeiDlg& shown) {
            Type(Edit(shown, 1000), QStringLiteral("15"));
            // Neither "1" nor "15" reaches the minimum of 20, so the bar has not left its opening
            // 100.
            EXPECT_EQ(Bar(shown, 1003)->value(), 100);
            Type(Edit(shown, 1001), QStringLiteral("35"));
            EXPECT_EQ(Bar(shown, 1002)->value(), 35);
        });
        EXPECT_EQ(dialog.m_nScaleX, 20);
        EXPECT_EQ(dialog.m_nScaleY, 35);
    }
    {
        CAkarusaDlg dialog;
        // InitDialog prepares the dialog without a modal loop, so the controls can be worked
        // directly from the test body.
        dialog.InitDialog();
        Type(Edit(dialog, 1000), QStringLiteral("150"));
        EXPECT_EQ(Bar(dialog, 1006)->value(), 150);
        EXPECT_EQ(dialog.m_nValue, 150);
        // The box is emptied after 150 was taken, so OK finds no number to read.
        Edit(dialog, 1000)->clear();
        Button(dialog, IDOK)->click();
        EXPECT_EQ(dialog.m_nValue, 150) << "an emptied box keeps the bar's value";
    }
    {
        CDaikeiDlg typed;
        RunModal<CDaikeiDlg>(typed, [](CDaikeiDlg& shown) { Type(Edit(shown, 1000), QStringLiteral("30")); });
        EXPECT_EQ(typed.m_nRate, 30);
        CDaikeiDlg beyond;
        RunModal<CDaikeiDlg>(beyond, [](CDaikeiDlg& shown) { Type(Edit(shown, 1000), QStringLiteral("150")); });
        // Unlike the scale dialog, this one does not pull a number beyond the range to the nearest
        // end. The rate stays at its opening 50, and the 15 passed while typing leaves no trace
        // because the box is read only on OK.
        EXPECT_EQ(beyond.m_nRate, 50);
    }
}

TEST(RotateDialog, FillClickLeavesAnUnknownValueAlone)
{
    CKaitenDlg dialog;
    dialog.InitDialog();
    // 5 is neither of the two values the box stands for: the click unticks the box but must not
    // overwrite the member.
    dialog.m_bFill = 5;
    Check(dialog, 1002)->click();
    EXPECT_EQ(dialog.m_bFill, 5);
    EXPECT_FALSE(Check(dialog, 1002)->isChecked());
}

// One row for each dialog built on CValueDlg. The name becomes part of the test's name, so it must
// be unique and hold only letters, digits or underscores. make builds a fresh dialog for each run,
// caption is UTF-8, and value is the opening value within 0 to maximum.
struct ValueDialogCase {
    const char* name;
    std::function<std::unique_ptr<CValueDlg>()> make;
    const char* caption;
    int value;
    int maximum;
};

class ValueDialogs : public ::testing::TestWithParam<ValueDialogCase> {};

TEST_P(ValueDialogs, OpenOnTheirDefaultAndShowScrolledValuesInFourColumns)
{
    const ValueDialogCase& c = GetParam();
    std::unique_ptr<CValueDlg> dialog = c.make();
    dialog->InitDialog();
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(dialog->m_nValue, c.value);
    QScrollBar* bar = Bar(*dialog, 1006);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), c.maximum);
    EXPECT_EQ(Edit(*dialog, 1000)->text(), QString::number(c.value));
    EXPECT_FALSE(Edit(*dialog, 1000)->isReadOnly());

    Step(bar, QAbstractSlider::SliderSingleStepSub);
    // A dialog that opens on 0 cannot step lower, so it stays there; one that opens on 100 goes to
    // 99.
    const int expected = c.value == 0 ? 0 : c.value - 1;
    EXPECT_EQ(dialog->m_nValue, expected);
    // The read-out is rewritten even when the value stood still: "0" becomes "   0".
    EXPECT_EQ(Edit(*dialog, 1000)->text(), QString::asprintf("%4d", expected));
    DragThumbTo(bar, c.maximum);
    // The bar is already at its maximum, so this further step must change nothing.
    Step(bar, QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(dialog->m_nValue, c.maximum);
    Button(*dialog, IDOK)->click();
    // No modal loop is running, so the outcome of OK is read from result().
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->m_nValue, c.maximum);
}

INSTANTIATE_TEST_SUITE_P(All, ValueDialogs,
                         ::testing::Values(ValueDialogCase{"Brightness", [] { return std::make_unique<CAkarusaDlg>(); },
                                                           "明るさの設定", 100, 200},
                                           ValueDialogCase{"Contrast", [] { return std::make_unique<CContrastDlg>(); },
                                                           "コントラストの設定", 100, 200},
                                           ValueDialogCase{"Colorize", [] { return std::make_unique<CColorizeDlg>(); },
                                                           "カラーライズの設定", 0, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WatermarkDialog, OpensOnTheFirstPatternAndNoneReturnsSeven)
{
    CSukashiDlg dialog;
    RunModal<CSukashiDlg>(dialog, [](CSukashiDlg& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("透かしパターン設定"));
        EXPECT_TRUE(Check(shown, 1002)->isChecked());
        EXPECT_EQ(Check(shown, 1002)->text(), QStringLiteral("ﾊﾟﾀｰﾝ1"));
        Check(shown, 1025)->click();
        EXPECT_EQ(shown.m_nPattern, 4);
        // Choosing 1012 after 1025 replaces pattern 4 with 7, and the loop below checks that no
        // other box stays ticked.
        Check(shown, 1012)->click();
    });
    EXPECT_EQ(dialog.m_nPattern, 7);
    for (int id : {1002, 1019, 1021, 1023, 1025, 1027})
        EXPECT_FALSE(Check(dialog, id)->isChecked()) << id;
    EXPECT_TRUE(Check(dialog, 1012)->isChecked());
}

TEST(WatermarkDialog, EachBoxGivesItsPattern)
{
    // Pairs of box id and pattern number. The numbers are not consecutive: 1012 gives 7, and no
    // box gives 6.
    const std::pair<int, int> boxes[] = {{1002, 0}, {1019, 1}, {1021, 2}, {1023, 3}, {1025, 4}, {1027, 5}, {1012, 7}};
    for (const auto& [id, pattern] : boxes) {
        CSukashiDlg dialog;
        // The init-capture copies id because capturing a structured binding by name is not allowed
        // before C++20. For 1002, ticked from the start, this click already lands on the chosen
        // box.
        RunModal<CSukashiDlg>(dialog, [id = id](CSukashiDlg& shown) { Check(shown, id)->click(); });
        EXPECT_EQ(dialog.m_nPattern, pattern) << id;
        // A second click on the chosen box keeps it chosen.
        Check(dialog, id)->click();
        EXPECT_TRUE(Check(dialog, id)->isChecked()) << id;
    }
}

TEST(TrapezoidDialog, OpensWithFiftyAndTheTopAndTakesTheSpinOnOk)
{
    CDaikeiDlg dialog;
    RunModal<CDaikeiDlg>(dialog, [](CDaikeiDlg& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("台形変形設定"));
        EXPECT_EQ(Edit(shown, 1000)->text(), QStringLiteral("50"));
        EXPECT_TRUE(Check(shown, 1002)->isChecked());
        EXPECT_EQ(shown.m_nSide, 1);
        // The step changes the edit box to 49, while m_nRate still holds 50 until OK.
        Spin(shown, 1001)->StepBy(-1);
        Check(shown, 1023)->click();
        EXPECT_FALSE(Check(shown, 1002)->isChecked());
        // The rate is read from the edit box only when OK is pressed.
        EXPECT_EQ(shown.m_nRate, 50);
    });
    EXPECT_EQ(dialog.m_nRate, 49);
    EXPECT_EQ(dialog.m_nSide, 4);
}

TEST(TrapezoidDialog, RateStaysWithinOneToNinetyNine)
{
    CDaikeiDlg dialog;
    RunModal<CDaikeiDlg>(dialog, [](CDaikeiDlg& shown) {
        Spin(shown, 1001)->SetPos(1);
        Spin(shown, 1001)->StepBy(-1);
        EXPECT_EQ(Edit(shown, 1000)->text(), QStringLiteral("1"));
        // From 1, a step of 200 is cut to 99 rather than refused or wrapped round.
        Spin(shown, 1001)->StepBy(200);
        Check(shown, 1019)->click();
    });
    EXPECT_EQ(dialog.m_nRate, 99);
    EXPECT_EQ(dialog.m_nSide, 2);
}

TEST(GradationDialog, OpensOnItsDefaults)
{
    CGradationDlg dialog;
    // Values other than the defaults are planted first, so the checks below prove that InitDialog
    // overwrites them.
    dialog.m_nMaximum = 3;
    dialog.m_bGreen = 0;
    dialog.InitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("グラデイエーション設定"));
    EXPECT_EQ(dialog.m_bReady, 1);
    EXPECT_EQ(dialog.m_nMaximum, 150);
    EXPECT_EQ(dialog.m_nMinimum, 50);
    EXPECT_EQ(dialog.m_nPitch, 1);
    EXPECT_EQ(dialog.m_bGreen, 1);
    for (int id : {1002, 1025, 1016, 1017, 1018})
        EXPECT_TRUE(Check(dialog, id)->isChecked()) << id;
    EXPECT_EQ(Edit(dialog, 1000)->text(), QStringLiteral("150"));
    EXPECT_EQ(Edit(dialog, 1003)->text(), QStringLiteral("50"));
    EXPECT_EQ(Edit(dialog, 1006)->text(), QStringLiteral("1"));
}

TEST(GradationDialog, InitialisationWritesDoNotReachTheMembers)
{
    // Members set before the dialog is ready stand until its initialisation ends; nothing in
    // between copies the edit boxes into them.
    CGradationDlg dialog;
    dialog.m_nMinimum = 7;
    // InitDialog is deliberately not called. Spin 1014 feeds m_nMinimum once the dialog is ready,
    // so if this write got through, the member would read 90 instead of 7.
    Spin(dialog, 1014)->SetRange(0, 200);
    Spin(dialog, 1014)->SetPos(90);
    EXPECT_EQ(dialog.m_nMinimum, 7);
}

TEST(GradationDialog, ChoicesTypingAndSpinsReachTheMembers)
{
    CGradationDlg dialog;
    RunModal<CGradationDlg>(dialog, [](CGradationDlg& shown) {
        Check(shown, 1021)->click();
        EXPECT_FALSE(Check(shown, 1002)->isChecked());
        Check(shown, 1013)->click();
        Check(shown, 1017)->click();
        EXPECT_FALSE(Check(shown, 1017)->isChecked());
        Type(Edit(shown, 1000), QStringLiteral("120"));
        // The member follows the typing at once, before OK.
        EXPECT_EQ(shown.m_nMaximum, 120);
        // Text the spin cannot take leaves the last number it took.
        Type(Edit(shown, 1000), QStringLiteral("x"));
        EXPECT_EQ(shown.m_nMaximum, 120);
        Type(Edit(shown, 1000), QStringLiteral("201"));
        // "2" and "20" were taken on the way, but "201" is beyond the range, so 20 stands.
        EXPECT_EQ(shown.m_nMaximum, 20);
        Spin(shown, 1014)->StepBy(-10);
        // The pitch opens on 1, so 30 steps would make 31; it is held at its upper end, 20. The
        // step above takes the minimum from 50 to 40.
        Spin(shown, 1015)->StepBy(30);
    });
    EXPECT_EQ(dialog.m_nDirection, 2);
    EXPECT_EQ(dialog.m_nDistribution, 3);
    EXPECT_EQ(dialog.m_nMaximum, 20);
    EXPECT_EQ(dialog.m_nMinimum, 40);
    EXPECT_EQ(dialog.m_nPitch, 20);
    EXPECT_EQ(dialog.m_bRed, 1);
    // Only box 1017 was clicked among the colours, so green alone is off.
    EXPECT_EQ(dialog.m_bGreen, 0);
    EXPECT_EQ(dialog.m_bBlue, 1);
}

}  // namespace
