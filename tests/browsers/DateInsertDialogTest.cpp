// 「日付の挿入」: the New Year's date first, today's on the other choice, each in its forms.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QRadioButton>

#include "browsers/DateInsertDialog.h"

namespace {

TEST(DateInsertDialog, OffersTheNewYearsDateThenTodaysInTheirForms)
{
    DateInsertDialog dialog({2026, 12, 19});
    EXPECT_TRUE(dialog.Choice(DateInsertion::NewYear)->isChecked());
    ASSERT_EQ(dialog.Forms()->count(), 4);
    EXPECT_EQ(dialog.ChosenText(), QStringLiteral("令和九年 元旦"));
    dialog.Forms()->setCurrentRow(3);
    EXPECT_EQ(dialog.ChosenText(), QStringLiteral("令和9年1月1日"));

    dialog.Choice(DateInsertion::Today)->setChecked(true);
    EXPECT_EQ(dialog.ChosenText(), QStringLiteral("令和八年 十二月十九日"));
    dialog.Forms()->setCurrentRow(2);
    EXPECT_EQ(dialog.ChosenText(), QStringLiteral("2026.12.19"));
}

}  // namespace
