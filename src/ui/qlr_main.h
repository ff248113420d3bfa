#pragma once
// The main window: the exercise panel, the main menu and the settings.
//
// Who owns what: TfQuellar owns the verb list, the exercise state and the
// exercise settings; the menu's check marks are the display options. The core
// (qlr_main_data, qlr_main_exercise) owns the one open model form file and the
// random generator. The table window and the help window are only reached
// through fConj and fHelp; the selection dialog through fSelectEx.
//
// How a question travels: btQuestionClick numbers the question and asks the
// core's PickExerciseVerb for a verb, its question text and its expected answer
// (markup already stripped), redrawing while the answer is "n/a";
// btAnswerClick compares the typed text byte for byte with the expected answer
// and writes the verdict, the counters and the success rate.

#include <QMainWindow>
#include <memory>
#include <string>

#include "qlr_main_exercise.h"
#include "qlr_verbs.h"

class QWidget;
class TFocusReturns;

namespace Ui {
class TfQuellar;
}

// The main window's exercise state and settings.
struct TQuellarState {
    TVerbs Verbs;
    int NumVerbs = 0;
    std::string VerbListError; // why "verbs.txt" could not be read; empty once loaded
    int QuestionsTotal = 0;
    int QuestionsSetting = 20;
    int CorrectCount = 0;
    int FalseCount = 0;
    int QuestionNo = 0;
    std::string VerbSelector = "er_all";
    std::string QuestionText;
    std::string ExpectedAnswer;
    std::string TypedAnswer;
    bool SelInd = true;
    bool SelSubj = true;
    bool SelImp = false;
    bool SelPart = false;
    bool SelAff = true;
    bool SelNeg = false;
    bool SelMasc = true;
    bool SelFem = false;
    bool UseImpPron = false;
    TVerb CurVerb;
    TVerb ModelVerb;
};

class TfQuellar : public QMainWindow {
    Q_OBJECT
public:
    explicit TfQuellar(QWidget* Parent = nullptr);
    ~TfQuellar() override;

    Ui::TfQuellar* Form() const { return ui.get(); }
    const TQuellarState& State() const { return St; }
    // The two exercise display options, as their check marks stand now.
    TExDisplayOptions ExDisplayOptions() const;

protected:
    void changeEvent(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private slots:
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
    // Draws the next question; false when no question could be drawn. Names
    // an empty or missing model form file met on the way.
    bool DrawQuestion(std::string& MissingModelFile);
    void ShowScore();

    friend void ResetExercise(int Questions);
    friend void ShowSuccessRate(int Asked, int Correct);
    friend void EndExercise();
    friend void AppendLetter(int Index);

    std::unique_ptr<Ui::TfQuellar> ui;
    TQuellarState St;
    bool Shown = false;
    bool Activated = false;
    std::unique_ptr<TFocusReturns> FocusReturns;
};

extern TfQuellar* fQuellar;

// The exercise panel's procedures; they work on fQuellar.
void ResetExercise(int Questions);
void ShowSuccessRate(int Asked, int Correct);
void EndExercise();
void AppendLetter(int Index); // 1 to 6: á é í ó ú ñ
