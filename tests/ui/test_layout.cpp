// The design scale, and the four windows as the learner sees them: every
// text fits its control and no two controls overlap, at the scale the test
// runs at (ctest runs the Layout tests again with QT_SCALE_FACTOR 0.8 and
// 1.5); and every composed form of the shipped data fits its table cell.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <cmath>
#include <string>

#include "qlr_scale.h"
#include "quellar_windows.h"
#include "ui_qlr_main.h"

using namespace qlr;
using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------- the mapping

TEST(DesignScale, MapsDesignPixelsToQtPixelsRoundingToTheNearest)
{
    struct TRow {
        int Design;
        int Qt;
    };
    const TRow Rows[] = {{0, 0},     {1, 1},       {2, 2},     {3, 2},     {5, 4},     {17, 14},
                         {31, 25},   {882, 706},   {298, 238}, {888, 710}, {397, 318}, {1298, 1038},
                         {710, 568}, {1492, 1194}, {760, 608}, {-3, -2}};
    for (const TRow& Row : Rows)
        EXPECT_EQ(DesignPx(Row.Design), Row.Qt) << Row.Design;
}

TEST(DesignScale, MapsEdgesSoThatTouchingRectanglesStayTouching)
{
    EXPECT_EQ(DesignRect(QRect(10, 98, 694, 31)), QRect(8, 78, 555, 25));
    // Two cells of one column, 28 high, 40 apart in the design.
    const QRect A = DesignRect(QRect(16, 208, 272, 28));
    const QRect B = DesignRect(QRect(16, 236, 272, 12));
    EXPECT_EQ(A.bottom() + 1, B.top());
    EXPECT_EQ(DesignSize(QSize(882, 298)), QSize(706, 238));
}

TEST(DesignScale, FontHeightsBecomePointSizes)
{
    EXPECT_DOUBLE_EQ(DesignPt(18), 10.8);
    EXPECT_DOUBLE_EQ(DesignPt(17), 10.2);
    EXPECT_DOUBLE_EQ(DesignPt(15), 9.0);
    EXPECT_DOUBLE_EQ(DesignPt(20), 12.0);
    EXPECT_DOUBLE_EQ(DesignedAppFont().pointSizeF(), 10.8);
}

TEST(DesignScale, AWindowIsMappedOnceOnly)
{
    QWidget Window;
    Window.resize(882, 298);
    QLabel* Label = new QLabel(u"x"_s, &Window);
    Label->setGeometry(10, 60, 71, 23);
    Label->setProperty("fontPixelSize", 20);
    EXPECT_TRUE(ScaleDesignedWindow(&Window));
    EXPECT_FALSE(ScaleDesignedWindow(&Window));
    EXPECT_EQ(Window.size(), QSize(706, 238));
    EXPECT_EQ(Label->geometry(), QRect(8, 48, 57, 18));
    EXPECT_DOUBLE_EQ(Label->font().pointSizeF(), 12.0);
}

// ---------------------------------------------------------------- texts and places

// The width a control's text needs and the width the style leaves for it.
struct TTextRoom {
    qreal Needed = 0;
    int Room = 0;
    qreal NeededHeight = 0;
    int RoomHeight = 0;
};

TTextRoom RoomFor(const QWidget* W)
{
    TTextRoom R;
    const QFontMetricsF Fm(W->font());
    R.NeededHeight = Fm.height();
    if (const auto* L = qobject_cast<const QLabel*>(W)) {
        R.Needed = Fm.horizontalAdvance(L->text());
        R.Room = L->contentsRect().width();
        R.RoomHeight = L->contentsRect().height();
    } else if (const auto* C = qobject_cast<const QCheckBox*>(W)) {
        QStyleOptionButton Opt;
        Opt.initFrom(C);
        Opt.text = C->text();
        const QRect Contents = C->style()->subElementRect(QStyle::SE_CheckBoxContents, &Opt, C);
        R.Needed = Fm.horizontalAdvance(C->text());
        R.Room = Contents.width();
        R.RoomHeight = Contents.height();
    } else if (const auto* B = qobject_cast<const QPushButton*>(W)) {
        QStyleOptionButton Opt;
        Opt.initFrom(B);
        Opt.text = B->text();
        const QRect Contents = B->style()->subElementRect(QStyle::SE_PushButtonContents, &Opt, B);
        R.Needed = Fm.horizontalAdvance(B->text());
        R.Room = Contents.width();
        R.RoomHeight = Contents.height();
    }
    return R;
}

// The pixels a line edit leaves for its text: its contents less the margins
// QLineEdit keeps on either side and the caret's pixel.
int TextRoom(const QLineEdit* E)
{
    QStyleOptionFrame Opt;
    Opt.initFrom(E);
    Opt.lineWidth = E->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Opt, E);
    const QRect Contents = E->style()->subElementRect(QStyle::SE_LineEditContents, &Opt, E);
    return Contents.width() - 2 * 2 - 1;
}

void ExpectTextsFitAndNothingOverlaps(QWidget& Window, const QWidget* Area)
{
    const QList<QWidget*> Controls = Area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(Controls.isEmpty());
    for (const QWidget* C : Controls) {
        SCOPED_TRACE(C->objectName().toStdString());
        EXPECT_TRUE(Area->rect().contains(C->geometry()))
            << "outside its window: " << C->geometry().x() << "," << C->geometry().y() << " "
            << C->geometry().width() << "x" << C->geometry().height();
        const TTextRoom R = RoomFor(C);
        if (R.Room == 0 && R.Needed == 0) continue;
        EXPECT_LE(std::ceil(R.Needed), R.Room) << "the text is wider than its control";
        EXPECT_LE(std::floor(R.NeededHeight), R.RoomHeight) << "the text is taller than its control";
    }
    for (int I = 0; I < Controls.size(); ++I)
        for (int J = I + 1; J < Controls.size(); ++J)
            EXPECT_FALSE(Controls[I]->geometry().intersects(Controls[J]->geometry()))
                << Controls[I]->objectName().toStdString() << " overlaps "
                << Controls[J]->objectName().toStdString();
    // The scale the test runs at is the one the window is drawn at.
    const QByteArray Scale = qgetenv("QT_SCALE_FACTOR");
    if (!Scale.isEmpty()) {
        EXPECT_NEAR(Window.devicePixelRatioF(), Scale.toDouble(), 1e-3);
    }
}

// What a window shows as designed: its own area, or the content of the scroll
// area it got on a screen too small for it.
const QWidget* DesignedArea(const QWidget& Window, const QWidget* Area)
{
    const auto* Scroll = Window.findChild<QScrollArea*>(u"saContent"_s);
    return Scroll ? Scroll->widget() : Area;
}

class LayoutTest : public QuellarWindowsTest {};

TEST_F(LayoutTest, MainWindowTextsFitAndNoControlsOverlap)
{
    ShowMain();
    EXPECT_EQ(DesignedArea(W, W.centralWidget())->size(), QSize(706, 238));
    ExpectTextsFitAndNothingOverlaps(W, DesignedArea(W, W.centralWidget()));
    // The widest question label of an exercise of 20 still stands clear of the boxes.
    for (int I = 0; I < 19; ++I) {
        F()->btQuestion->click();
        F()->btAnswer->click();
    }
    F()->btQuestion->click();
    ASSERT_EQ(F()->laQuestion->text(), u"Question 20/20:"_s);
    ExpectTextsFitAndNothingOverlaps(W, DesignedArea(W, W.centralWidget()));
}

TEST_F(LayoutTest, MainWindowLongestDiagnosisFitsItsLine)
{
    ShowMain();
    // The longest sentences the shipped verbs give: two slots, feminine; the
    // regular form of the longest irregular infinitive with the longest mark.
    for (const char16_t* Sentence :
         {u"That is the imperative, 2nd pers pl, fem or the subjunctive present, 2nd pers pl, fem.",
          u"That is the regular form; here satisfacer has an irregular ending or short form.",
          u"Only the accents and the capital letters are wrong."}) {
        SCOPED_TRACE(QString::fromUtf16(Sentence).toStdString());
        F()->laDiagnosis->setText(QString::fromUtf16(Sentence));
        ExpectTextsFitAndNothingOverlaps(W, DesignedArea(W, W.centralWidget()));
    }
    W.hide();
}

TEST_F(LayoutTest, SelectionDialogTextsFitAndNoControlsOverlap)
{
    SelectEx.show();
    EXPECT_EQ(DesignedArea(SelectEx, &SelectEx)->size(), QSize(710, 318));
    ExpectTextsFitAndNothingOverlaps(SelectEx, DesignedArea(SelectEx, &SelectEx));
    SelectEx.hide();
}

TEST_F(LayoutTest, TableWindowTextsFitAndNoControlsOverlap)
{
    RequestTable("comer");
    ASSERT_TRUE(Conj.isVisible());
    EXPECT_EQ(DesignedArea(Conj, &Conj)->size(), QSize(1194, 608));
    ExpectTextsFitAndNothingOverlaps(Conj, DesignedArea(Conj, &Conj));
    // The legend too, with all four lines.
    RequestTable("tener");
    Conj.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Conj));
    ASSERT_TRUE(Conj.findChild<QLabel*>(u"laLegend4"_s)->isVisible());
    ExpectTextsFitAndNothingOverlaps(Conj, DesignedArea(Conj, &Conj));
    Conj.hide();
}

// The shipped data, with the program's four windows as it builds them.
class LayoutShippedData : public ::testing::Test {
protected:
    LayoutShippedData() : Windows(QUELLAR_DATA_DIR) {}
    TQuellarWindows Windows;
};

TEST_F(LayoutShippedData, HelpWindowTextsFitAndNoControlsOverlap)
{
    Windows.Help.show();
    EXPECT_EQ(Windows.Help.size(), QSize(1038, 568));
    ExpectTextsFitAndNothingOverlaps(Windows.Help, &Windows.Help);
    // Both titles the window shows.
    for (const char* Topic : {"conj", "help"}) {
        SCOPED_TRACE(Topic);
        Windows.Help.ShowHelpText(Topic);
        ExpectTextsFitAndNothingOverlaps(Windows.Help, &Windows.Help);
    }
    Windows.Help.hide();
}

TEST_F(LayoutShippedData, EveryComposedFormFitsItsTableCell)
{
    TfQuellar& W = Windows.Quellar;
    TfConj& Conj = Windows.Conj;
    const TQuellarState S = StateOf(W);
    ASSERT_FALSE(S.Verbs.empty());
    const char* Buttons[4][2] = {{"btAffirmative", "btMasculine"},
                                 {"btNegative", "btMasculine"},
                                 {"btNegative", "btFeminine"},
                                 {"btAffirmative", "btFeminine"}};
    int Cells = 0;
    for (bool ImpPron : {false, true}) {
        if (S.UseImpPron != ImpPron) W.Form()->mOptionsUseImpPron->trigger();
        for (const TVerb& Verb : S.Verbs) {
            const std::string Infinitive = Verb.Infinitive;
            Windows.Prompts->Answers.push_back(Infinitive);
            W.Form()->mConjConj->trigger();
            ASSERT_TRUE(Conj.isVisible()) << Infinitive;
            for (const auto& Pair : Buttons) {
                for (const char* Name : Pair)
                    Conj.findChild<QPushButton*>(QLatin1StringView(Name))->click();
                for (const QLineEdit* Cell : Conj.findChildren<QLineEdit*>()) {
                    const qreal Needed = QFontMetricsF(Cell->font()).horizontalAdvance(Cell->text());
                    ++Cells;
                    if (Needed > TextRoom(Cell))
                        ADD_FAILURE()
                            << Infinitive << " " << Pair[0] << " " << Pair[1] << " "
                            << Cell->objectName().toStdString() << ": \"" << Cell->text().toStdString()
                            << "\" needs " << Needed << " of " << TextRoom(Cell) << " pixels";
                }
            }
        }
    }
    EXPECT_EQ(Cells, static_cast<int>(S.Verbs.size() * 2 * 4 * SlotCount));
    EXPECT_TRUE(Windows.Prompts->Messages.empty());
    Conj.hide();
}

} // namespace
