#pragma once
// The window of a statement information dialog: the form page with an edit over every
// field, the legend and the buttons. Every rule lives in the model.

#include "common/platform/form_dialog.h"
#include <QLineEdit>
#include <functional>
#include <map>

#include "common/platform/ui.h"
#include "tallymark/statements/statement_dialog_model.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace tallymark {

class FormPageDrawing;

// A form's front page drawn at the dialogs' 90 per inch.
QImage dialogPageImage(const std::function<void(FormPageDrawing&)>& draw);

// An edit lying on the form page; check edits report clicks instead of taking focus.
class StatementEdit : public QLineEdit {
    Q_OBJECT
public:
    StatementEdit(const EditField& field, QWidget* parent);
    const EditField& field;
    void showState(const EditState& e);
signals:
    void clicked(const EditField& field);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class StatementDlog : public common::platform::FormDialog, public common::platform::ModalDialog {
    Q_OBJECT
public:
    StatementDlog(StatementDialogModel& model, std::string name, QWidget* parent = nullptr);

    StatementDialogModel& model() { return model_; }
    std::string dialogName() const override { return name_; }
    std::string title() const override { return windowTitle().toStdString(); }
    // Runs the model's show sequence, then the dialog; returns its modal result.
    int execModal() override;
    // The show sequence and the widgets brought up to date, without entering the loop.
    void prepareShow();
    void showModel();
    // The front page as the dialog shows it; the subclass draws its form.
    void setPage(const QImage& page, int top);

    std::map<std::string, StatementEdit*, std::less<>> edits;
    QScrollArea* scrollBox = nullptr;
    QLabel* pageImage = nullptr;
    QPushButton *saveBtn = nullptr, *retrieveBtn = nullptr, *HelpBtn = nullptr, *CancelBtn = nullptr,
                *backBtn = nullptr, *nextBtn = nullptr, *OKBtn = nullptr;

protected:
    virtual void refreshPage() {}
    // Focus entering or leaving a button moves the default button as the model says; the
    // window's first appearance on screen brings the model's boxes of the showing.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The constructor's steps, top to bottom.
    void addHeading(QVBoxLayout* outer);
    QHBoxLayout* makeLegend();
    QScrollArea* makeFormPage();
    void addEdits(QWidget* page);
    QHBoxLayout* makeButtonRow();
    void connectButtons();

    void confirm(int modalResult);
    void showDefaultButton();
    std::map<QObject*, DialogButton> buttonIds_;
    StatementDialogModel& model_;
    std::string name_;
};

}  // namespace tallymark
