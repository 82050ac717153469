/*
 * Checks three separate pieces of window plumbing: how windows are tiled in an area, how a command
 * finds its handler, and how the program's file filters turn into Qt's. The tiling and filter
 * functions are compared with worked results. The command tests link two targets in a chain, where
 * the order of adding decides who answers, both when a command runs and when its enabled and
 * checked state is asked for.
 */
#include "platform/CommandTarget.h"
#include "platform/FileDialogs.h"
#include "platform/MdiArrangement.h"

#include <gtest/gtest.h>

namespace {

TEST(TileRects, SideBySideAndOneAboveTheOther)
{
    const QRect area(0, 0, 600, 400);
    const std::vector<QRect> three = TileRects(area, 3, true);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], QRect(0, 0, 200, 400));
    EXPECT_EQ(three[1], QRect(200, 0, 200, 400));
    EXPECT_EQ(three[2], QRect(400, 0, 200, 400));

    const std::vector<QRect> rows = TileRects(area, 2, false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], QRect(0, 0, 600, 200));
    EXPECT_EQ(rows[1], QRect(0, 200, 600, 200));

    // Five windows: two columns, the later one taking the extra window.
    const std::vector<QRect> five = TileRects(area, 5, true);
    // Windows fill one column before the next: 0 and 1 share the first at 200 high, 2 to 4 the
    // second at 400 / 3 = 133. The last one takes the leftover unit, so its inclusive bottom is
    // 399.
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[0], QRect(0, 0, 300, 200));
    EXPECT_EQ(five[2], QRect(300, 0, 300, 133));
    EXPECT_EQ(five[4].bottom(), 399);
    EXPECT_TRUE(TileRects(area, 0, true).empty());
}

TEST(TileRects, ShowingOneWindowWholeWidensItsColumnOnly)
{
    // The area starts at x = 10, so a result that forgot the area's own offset would fail.
    const QRect area(10, 0, 600, 400);
    struct Case {
        int count;
        int whole;
        QSize wanted;
        std::vector<int> widths;
    };
    // With 300 wanted out of 600, the other two share the remaining 300 as 150 each. With 590
    // wanted only 10 would remain, so the others stay at 120 and the window gets 360. Heights stay
    // 400 even though 500 is wanted.
    const Case cases[] = {
        {3, 2, QSize(150, 500), {200, 200, 200}},  // wide enough already: equal columns
        {3, 2, QSize(300, 500), {150, 150, 300}},  {3, 0, QSize(300, 500), {300, 150, 150}},
        {3, 1, QSize(590, 500), {120, 360, 120}},  // the others keep their narrowest width
        {2, 1, QSize(400, 500), {200, 400}},       {1, 0, QSize(900, 900), {600}},
        {3, -1, QSize(500, 500), {200, 200, 200}},  // no such window
    };
    for (const Case& c : cases) {
        const std::vector<QRect> rects = TileRectsShowingWhole(area, c.count, c.whole, c.wanted);
        ASSERT_EQ(rects.size(), c.widths.size()) << c.whole;
        int x = area.left();
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_EQ(rects[i], QRect(x, 0, c.widths[i], 400))
                << "case " << c.whole << "/" << c.wanted.width() << " window " << i;
            x += c.widths[i];
        }
    }
}

// Makes the registration calls reachable from a test. The handlers capture this, so a Target has
// to stay where it is while a chain uses it.
class Target : public CommandTarget {
public:
    int runs = 0;
    void Handle(int id)
    {
        OnCommand(id, [this] { ++runs; });
    }
    void HandleChecked(int id, bool checked)
    {
        OnCommand(
            id, [this] { ++runs; }, [checked](CmdUI& ui) { ui.SetCheck(checked); });
    }
    void UpdateOnly(int id, bool enabled)
    {
        OnUpdate(id, [enabled](CmdUI& ui) { ui.Enable(enabled); });
    }
};

TEST(CommandChain, FirstHandlerRunsAndUnhandledCommandsAreDisabled)
{
    Target view, app;
    view.Handle(1);
    app.Handle(1);
    app.HandleChecked(2, true);
    view.UpdateOnly(3, false);
    CommandChain chain;
    chain.Add(&view);
    // A null target is passed over: command 2 below is still answered by app, which comes after
    // it.
    chain.Add(nullptr);
    chain.Add(&app);

    EXPECT_TRUE(chain.Run(1));
    EXPECT_EQ(view.runs, 1);
    EXPECT_EQ(app.runs, 0);
    EXPECT_FALSE(chain.Run(4));

    EXPECT_TRUE(chain.Update(1).enabled);
    // Without an update handler the check state stays absent, which differs from unchecked.
    EXPECT_FALSE(chain.Update(1).checked.has_value());
    EXPECT_EQ(chain.Update(2).checked, std::optional<bool>(true));
    // View answers for 3 with an update handler alone, and its disabled state is the final one.
    EXPECT_FALSE(chain.Update(3).enabled);
    EXPECT_FALSE(chain.Update(4).enabled);
}

TEST(FileDialogFilters, ProgramFiltersBecomeQtFilters)
{
    // The program's filter is a list of name and pattern pairs split by bars and closed by two.
    // Spaces around the parts are dropped, and semicolons between patterns become the spaces Qt
    // expects.
    EXPECT_EQ(QtFiltersFromProgramFilter(QStringLiteral("POST Files(*.pst) | *.pst ||")),
              QStringList{QStringLiteral("POST Files(*.pst) (*.pst)")});
    EXPECT_EQ(QtFiltersFromProgramFilter(
                  QStringLiteral("CLP/BMP/GIF/JPEG Files(*.clp,*.bmp,*.gif,*.jpg) | *.clp;*.bmp;*.gif;*.jpg ||")),
              QStringList{QStringLiteral("CLP/BMP/GIF/JPEG Files(*.clp,*.bmp,*.gif,*.jpg) (*.clp *.bmp *.gif *.jpg)")});
    EXPECT_EQ(QtFiltersFromProgramFilter(QStringLiteral("A|*.a|B|*.b||")),
              (QStringList{QStringLiteral("A (*.a)"), QStringLiteral("B (*.b)")}));
}

}  // namespace
