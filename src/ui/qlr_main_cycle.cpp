// The main window's question cycle: it reads the controls, asks the exercise
// session, and writes the controls.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qlr_captions.h"
#include "qlr_colour.h"
#include "qlr_diagnosis.h"
#include "qlr_focus.h"
#include "qlr_main.h"
#include "qlr_prompts.h"
#include "qlr_verb_classes.h"
#include "ui_qlr_main.h"

namespace qlr {

// Asked comes from the caller because btQuestionClick writes the score after the session may have
// moved on to the next question; the session's own number would then be one too high for the rate.
void TfQuellar::ShowScore(int Asked)
{
    ui->edQuestion->setText(QString::number(Asked));
    ui->edCorrect->setText(QString::number(FSession.CorrectCount()));
    ui->edFalse->setText(QString::number(FSession.FalseCount()));
    ShowSuccessRate(Asked, FSession.CorrectCount());
}

void TfQuellar::ShowDiagnosis(const std::string& Text)
{
    ui->laDiagnosis->setText(QString::fromStdString(Text));
    ui->laDiagnosis->setAccessibleName(ui->laDiagnosis->text());
}

std::string TfQuellar::DiagnoseAnswer(const std::string& Typed)
{
    const TQuestion& Q = FSession.Current();
    // Nothing said is better than a sentence from the wrong forms: a model
    // file that cannot be read now leaves the line empty.
    try {
        if (FModelFileCache.OpenModelFile(Q.Verb.ModelVerb) != TModelFileState::Forms) return "";
        const TModelFileState Regular = FRegularModelFile.OpenModelFile(RegularVersion(Q.Verb).ModelVerb);
        if (Regular != TModelFileState::Forms) return "";
        return Diagnose(Q, Typed, FAskedOptions, FModelFileCache.ModelFile(), FRegularModelFile.ModelFile());
    } catch (const std::exception&) {
        return "";
    }
}

void TfQuellar::UpdateRepeatEntry()
{
    ui->mConjRepeat->setEnabled(FSession.CanRepeat());
}

void TfQuellar::ShowQuestion(const QString& Before)
{
    const QString Caption =
        FSession.RepeatRound() ? QStringLiteral("Repeat %1/%2:") : QStringLiteral("Question %1/%2:");
    SetQuestionCaption(ui->laQuestion, Caption.arg(FSession.QuestionNo()).arg(FSession.QuestionsTotal()));
    ui->edExercise->setText(QString::fromStdString(FSession.Current().QuestionText));
    // setText, unlike clear, also forgets the undo history: Ctrl+Z must not
    // bring back the answer to the question before.
    ui->edAnswer->setText(QString());
    ui->edEvaluation->clear();
    ShowDiagnosis("");
    ui->btAnswer->setEnabled(true);
    // While the question waits, Tab reaches the box, and the box tells it.
    SetTabStop(ui->edAnswer, true);
    FocusSaying(ui->edAnswer, Before + ui->laQuestion->text() + u' ' + ui->edExercise->text());
    // The verdict told with Question belongs to the question before.
    ui->btQuestion->setAccessibleDescription(QString());
}

void TfQuellar::ReportNoAskableForm()
{
    // Fetched before ResetExercise, which resets the session that supplies it.
    std::string Reason = FSession.NoFormsReason();
    ResetExercise(FSettings.QuestionsSetting);
    std::string Text = "No question could be drawn: none of the forms drawn for the selected verbs, moods, "
                       "forms and genders exists.";
    if (!Reason.empty()) {
        Reason[0] = 'T'; // "the model form file ..." opens a sentence here
        Text += " " + Reason + ".";
    }
    ShowMessage(AppCaption, Text, TMessageKind::Information);
}

void TfQuellar::btQuestionClick()
{
    if (!FSettings.VerbListError.empty()) {
        ShowMessage(AppCaption,
                    "No verb list is loaded (verbs.txt could not be read), so no question can be asked.",
                    TMessageKind::Error);
        return;
    }
    if (FSettings.Verbs.empty()) {
        ShowMessage(AppCaption, "The verb list verbs.txt holds no verbs, so no question can be asked.",
                    TMessageKind::Information);
        return;
    }
    if (!AnyClassLetter(FSettings.Verbs)) {
        ShowMessage(AppCaption, NoClassLetterText() + ", so no question can be asked.",
                    TMessageKind::Information);
        return;
    }
    const TQuestionOptions Options{FSettings.UseImpPron, ExDisplayOptions(),
                                   ui->mOptionsNoVosotros->isChecked()};
    const int Asked = FSession.QuestionNo();
    const bool Skipping = ui->btAnswer->isEnabled();
    TQuestionOutcome Outcome;
    try {
        Outcome = FSession.NextQuestion(FSettings.Verbs, FSettings.Selection, Options, FModelFileCache);
    } catch (...) {
        // A failed draw (an unreadable model file) must not leave a half-posed question.
        ResetExercise(FSettings.QuestionsSetting);
        throw;
    }
    if (Outcome == TQuestionOutcome::NoAdmittedVerb) {
        ShowMessage(AppCaption,
                    "None of the listed verbs belongs to the verb classes selected for the exercise, "
                    "so no question can be asked.",
                    TMessageKind::Information);
        return;
    }
    // The question before is counted now, answered or not.
    QString Skipped;
    if (Asked > 0) {
        ShowScore(Asked);
        if (Skipping)
            Skipped = QStringLiteral("Not answered, counted as false. ") +
                      SpokenScore(FSession.CorrectCount(), Asked, ui->edSuccess->text()) +
                      QStringLiteral(". ");
    }
    if (Outcome == TQuestionOutcome::ExerciseEnded) {
        EndExercise(Skipped.trimmed());
    } else if (Outcome == TQuestionOutcome::NoAskableForm) {
        ReportNoAskableForm();
    } else {
        FAskedOptions = Options;
        ShowQuestion(Skipped);
    }
    UpdateRepeatEntry();
}

void TfQuellar::btAnswerClick()
{
    const std::string Typed = ui->edAnswer->text().toStdString();
    if (FSession.CheckAnswer(Typed)) {
        ui->edEvaluation->setText(QStringLiteral("Correct answer!"));
        SetTextColour(ui->edEvaluation, QPalette::Text, QPalette::Base, clLime);
        ShowDiagnosis("");
    } else {
        ui->edEvaluation->setText(QStringLiteral("False! Correct answer is: ") +
                                  QString::fromStdString(FSession.Current().ExpectedAnswer));
        SetTextColour(ui->edEvaluation, QPalette::Text, QPalette::Base, clRed);
        ShowDiagnosis(DiagnoseAnswer(Typed));
    }
    ShowScore(FSession.QuestionNo());
    UpdateRepeatEntry();
    // Spoken with the control that gets the focus: a reader says nothing of
    // the verdict box, which keeps none. The verdict, the diagnosis and the
    // score, each a sentence of its own.
    QString Spoken = ui->edEvaluation->text();
    if (!Spoken.endsWith(u'!') && !Spoken.endsWith(u'.')) Spoken += u'.';
    if (!ui->laDiagnosis->text().isEmpty()) Spoken += u' ' + ui->laDiagnosis->text();
    Spoken += u' ' + SpokenScore(FSession.CorrectCount(), FSession.QuestionNo(), ui->edSuccess->text());
    if (!FSession.LastQuestion()) {
        // The focus moves on before Answer goes grey, so that it passes no other control.
        FocusSaying(ui->btQuestion, Spoken);
        ui->btAnswer->setEnabled(false);
        SetTabStop(ui->edAnswer, false);
    } else {
        EndExercise(Spoken);
    }
}

} // namespace qlr
