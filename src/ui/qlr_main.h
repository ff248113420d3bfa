#pragma once
// The main window: the exercise panel, the main menu and the settings.
//
// Who owns what: TfQuellar owns the verb list, the exercise settings (a
// TExerciseSelection) and the exercise session (counters, current question,
// random generator); the menu's check marks are the display options. The one
// model form file cache belongs to TWindows (qlr_start.h) and is handed in,
// and so are the table window, the selection dialog and the help window, which
// the menu turns to.
//
// How a question travels: btQuestionClick asks the session for the next
// question; the session numbers it and draws with the core's PickExerciseVerb
// (which opens the model's file in the cache) until the answer is not "n/a";
// the window writes the question. btAnswerClick hands the typed text to the
// session, which compares it byte for byte, and writes the verdict, the
// counters and the success rate; after a false answer the core's Diagnose
// says, where it can, what the typed answer is. A finished round leaves its
// missed questions in the session, which "Repeat missed questions" asks again.

#include <QMainWindow>
#include <QString>
#include <memory>
#include <string>

#include "qlr_exercise.h"
#include "qlr_model_file.h"
#include "qlr_session.h"
#include "qlr_verb.h"
#include "qlr_verb_list.h"

class QWidget;

namespace Ui {
class TfQuellar;
}

namespace qlr {

class TFocusReturns;
class TfConj;
class TfHelp;
class TfSelectEx;

// What the main window itself keeps.
struct TQuellarSettings {
    TVerbList Verbs;
    std::string VerbListError;
    int QuestionsSetting = 20;
    TExerciseSelection Selection;
    bool UseImpPron = false;
};

// The windows that the main window's menu turns to.
struct TOtherWindows {
    TfConj& Conj;
    TfSelectEx& SelectEx;
    TfHelp& Help;
};

class TfQuellar : public QMainWindow {
    Q_OBJECT
public:
    // Keeps the references only: the other windows may be built after it.
    TfQuellar(TModelFileCache& ModelFileCache, const TOtherWindows& Others, QWidget* Parent = nullptr);
    ~TfQuellar() override;

    Ui::TfQuellar* Form() const { return ui.get(); }
    const TQuellarSettings& Settings() const { return FSettings; }
    const TExerciseSession& Session() const { return FSession; }
    TRandom& Random() { return FSession.Random(); }
    // The two exercise display options, as their check marks stand now.
    TExDisplayOptions ExDisplayOptions() const;

    // The exercise panel's procedures.
    void ResetExercise(int Questions);
    void ShowSuccessRate(int Asked, int Correct);
    // Spoken: what a screen reader says with the end, the last verdict and
    // the score.
    void EndExercise(const QString& Spoken = QString());
    void AppendLetter(int Index); // 1 to 6: á é í ó ú ñ; the answer gets the focus

protected:
    void changeEvent(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private Q_SLOTS:
    void FormActivate();
    void btQuestionClick();
    void btAnswerClick();
    void btLetter1Click();
    void btLetter2Click();
    void btLetter3Click();
    void btLetter4Click();
    void btLetter5Click();
    void btLetter6Click();
    void mConjExerciseClick();
    void mConjRepeatClick();
    void mConjConjClick();
    void mConjExitClick();
    void mOptionsQuestionsClick();
    void mOptionsDisplayConjSepClick();
    void mOptionsDisplayConjColorIrregClick();
    void mOptionsUseImpPronClick();
    void mHelpGrammarClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

private:
    void FormCreate();
    // Alt+1 .. Alt+6, the Tab chain and the names a screen reader tells.
    void SetUpKeyboard();
    // The letter at the end of the answer; the focus stays where it is.
    void AppendLetterAtEnd(int Index);
    void ShowScore(int Asked); // the counters after Asked questions
    // Before: what is spoken ahead of the question, as the score after a skip.
    void ShowQuestion(const QString& Before);
    // The panel as a new round finds it: no question, no verdict, no score.
    void ResetPanel();
    // The diagnosis line, read out as its text.
    void ShowDiagnosis(const std::string& Text);
    // What a false answer is, or empty where that cannot be said.
    std::string DiagnoseAnswer(const std::string& Typed);
    // "Repeat missed questions" is there while no round is under way and the
    // last finished one missed questions.
    void UpdateRepeatEntry();
    // The reason no question could be drawn, for the learner.
    void ReportNoAskableForm();

    std::unique_ptr<Ui::TfQuellar> ui;
    TModelFileCache& FModelFileCache;
    TOtherWindows FOthers;
    TExerciseSession FSession;
    TQuestionOptions FAskedOptions;    // the options the current question was made with
    TModelFileCache FRegularModelFile; // the regular model's, which the diagnosis compares with
    TQuellarSettings FSettings;
    bool Shown = false;
    bool Activated = false;
    std::unique_ptr<TFocusReturns> FocusReturns;
};

} // namespace qlr
