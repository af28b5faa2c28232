// The exact view under Qt: baseconv's exact converter in a resizable window of its own. Every
// change of the number or of an option converts again on the worker thread; the answer is drawn
// as one row per target base, each with its shape and a copy button. The form's bases, its
// options and the window's size are kept between runs (QSettings).
#pragma once

#include "ExactAnswer.h"
#include "ExactForm.h"
#include "ExactWorker.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class LongTextEdit;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QHideEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QTimer;
class QVBoxLayout;

class ExactWindow : public QWidget {
    Q_OBJECT

public:
    // How long a conversion runs before the view says so.
    static constexpr int SLOW_MS = 150;

    ExactWindow();
    ~ExactWindow() override;

    // The widgets, for the tests and for screen readers' names.
    LongTextEdit* numberBox() const { return number_; }
    QLineEdit* fromBox() const { return from_; }
    QLineEdit* toBox() const { return to_; }
    QLineEdit* digitsBox() const { return digits_; }
    QComboBox* roundingBox() const { return rounding_; }
    QLineEdit* groupBox() const { return group_; }
    QCheckBox* lowerBox() const { return lower_; }
    QComboBox* formatBox() const { return format_; }
    QLineEdit* formatSizeBox() const { return formatSize_; }
    QComboBox* directionBox() const { return direction_; }
    QCheckBox* unsignedBox() const { return unsigned_; }
    QCheckBox* fractionBox() const { return fraction_; }
    QCheckBox* workingBox() const { return steps_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* windowViewButton() const { return back_; }
    QLabel* statusLabel() const { return status_; }
    QLabel* errorLabel() const { return error_; }
    // The rows' area, which scrolls when they are more than the window shows.
    QScrollArea* resultsArea() const { return scroll_; }

    struct Row {
        int base;
        QLabel* heading;
        LongTextEdit* digits;
        QLabel* shape; // the shape of the expansion, or the format's fields, in words
        QPushButton* copy;
        QString line; // as baseconv -i writes it for this base: text and fields, or a message
        QPlainTextEdit* working; // under "Show the working": how the digits come about; else null
    };
    const std::vector<Row>& rows() const { return rows_; }
    // Whether a conversion is under way (submitted and neither answered nor cancelled).
    bool isConverting() const { return pending_ != 0; }

    baseconv::app::ExactForm form() const;

signals:
    // F2 or the "Window view" button.
    void windowViewRequested();
    // A new answer is on the screen (the tests wait for it).
    void answerShown();

protected:
    // The rows' controls: one the keyboard moves the focus to comes into view, and Page Up and
    // Page Down in them page through the rows once a box is at its own end.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Answers arrive here from the worker, drawn in the window's thread.
    struct Prepared;
    void convert();
    void cancel();
    void showAnswer(std::uint64_t id, const std::shared_ptr<Prepared>& prepared);
    void showRows(const Prepared& prepared);
    void clearRows();
    void settle();
    // The format's boxes follow its choice: a size to suit it, the others on where they apply.
    void formatChosen();
    void loadSettings();
    void saveSettings() const;

    LongTextEdit* number_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* digits_;
    QComboBox* rounding_;
    QLineEdit* group_;
    QCheckBox* lower_;
    QComboBox* format_;
    QLineEdit* formatSize_;
    QComboBox* direction_;
    QCheckBox* unsigned_;
    QCheckBox* fraction_;
    QCheckBox* steps_;
    QPushButton* cancel_;
    QPushButton* back_;
    QLabel* status_;
    QLabel* error_;
    QVBoxLayout* results_;
    QScrollArea* scroll_;
    QTimer* slow_;
    std::vector<Row> rows_;
    std::uint64_t pending_ = 0; // the id awaited, 0 when none
    std::unique_ptr<baseconv::app::ExactWorker> worker_;
};
