// What a screen reader is told: the main window's fields by name, the table's
// chosen form and gender by their checked state, and the three windows that
// share one caption by their descriptions.

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <set>
#include <string>

#include "quellar_windows.h"

using namespace qlr;
using namespace Qt::StringLiterals;

namespace {

using Accessibility = QuellarWindowsTest;

// Fails the test without stopping it when Object has no interface and still returns the null, so
// callers must check the result before using it. Qt keeps ownership of the interface; don't delete
// it.
QAccessibleInterface* Accessible(QObject* Object)
{
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Object);
    EXPECT_NE(Interface, nullptr);
    return Interface;
}

TEST_F(Accessibility, MainWindowFieldsAreNamedAfterWhatTheyHold)
{
    struct TRow {
        QLineEdit* Field;
        const char* Name;
    };
    const TRow Rows[] = {
        {F()->edExercise, "question"},        {F()->edAnswer, "your answer"}, {F()->edEvaluation, "verdict"},
        {F()->edQuestion, "questions asked"}, {F()->edCorrect, "correct"},    {F()->edFalse, "false"},
        {F()->edSuccess, "success rate"},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        QAccessibleInterface* Interface = Accessible(Row.Field);
        ASSERT_NE(Interface, nullptr);
        // On a mismatch the widget's own accessibleName is printed too, which tells a name never
        // set from one the interface reports differently.
        EXPECT_EQ(Interface->text(QAccessible::Name).toStdString(), Row.Name)
            << Row.Field->accessibleName().toStdString();
        EXPECT_EQ(Interface->role(), QAccessible::EditableText);
    }
}

TEST_F(Accessibility, TableTellsTheChosenFormAndGenderByTheirCheckedState)
{
    const auto Button = [this](const char* Name) {
        return Conj.findChild<QPushButton*>(QLatin1StringView(Name));
    };
    // False also for a missing interface or a button that isn't checkable, so a button that only
    // looks chosen fails the steps expecting true.
    const auto Checked = [&](const char* Name) {
        QAccessibleInterface* Interface = Accessible(Button(Name));
        return Interface && Interface->state().checkable && Interface->state().checked;
    };
    struct TStep {
        const char* Click; // nullptr: a new table request
        bool Affirmative, Negative, Masculine, Feminine;
    };
    // The steps run in order on one window, each starting from the state the last one left:
    // btFeminine after btNegative expects negative and feminine. Clicking btNegative or btFeminine
    // twice shows that a chosen button stays checked, and the closing request that a new table
    // goes back to affirmative and masculine.
    const TStep Steps[] = {
        {nullptr, true, false, true, false},         {"btNegative", false, true, true, false},
        {"btNegative", false, true, true, false},    {"btFeminine", false, true, false, true},
        {"btAffirmative", true, false, false, true}, {"btFeminine", true, false, false, true},
        {nullptr, true, false, true, false},
    };
    for (const TStep& Step : Steps) {
        SCOPED_TRACE(Step.Click ? Step.Click : "request");
        if (Step.Click)
            QTest::mouseClick(Button(Step.Click), Qt::LeftButton);
        else
            RequestTable("comer");
        EXPECT_EQ(Checked("btAffirmative"), Step.Affirmative);
        EXPECT_EQ(Checked("btNegative"), Step.Negative);
        EXPECT_EQ(Checked("btMasculine"), Step.Masculine);
        EXPECT_EQ(Checked("btFeminine"), Step.Feminine);
        // The bold one is the checked one.
        for (const char* Name : {"btAffirmative", "btNegative", "btMasculine", "btFeminine"})
            EXPECT_EQ(Button(Name)->font().bold(), Checked(Name)) << Name;
    }
    Conj.hide();
}

TEST_F(Accessibility, WindowsSharingTheCaptionAreToldApartByTheirDescriptions)
{
    QWidget* const Captioned[] = {&Conj, &SelectEx, &Windows.Help};
    std::set<QString> Descriptions;
    for (QWidget* Window : Captioned) {
        SCOPED_TRACE(Window->objectName().toStdString());
        // The shared caption is what makes the descriptions necessary, so it is checked as well.
        EXPECT_EQ(Window->windowTitle(), u"Conjugation of Spanish verbs in -er"_s);
        QAccessibleInterface* Interface = Accessible(Window);
        ASSERT_NE(Interface, nullptr);
        const QString Description = Interface->text(QAccessible::Description);
        // The set alone would miss one empty description, since it still counts as a distinct
        // value.
        EXPECT_FALSE(Description.isEmpty());
        Descriptions.insert(Description);
    }
    // The set drops duplicates: two windows with the same description would leave 2.
    EXPECT_EQ(Descriptions.size(), 3u);
}

} // namespace
