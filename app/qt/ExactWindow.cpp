/*
 * Builds the exact view's window and carries each change of the form to the worker and its answer
 * back to the screen. A changed control calls convert(), which submits the whole form and keeps
 * the returned id in pending_. The worker's thread turns the answer into widget-ready texts and
 * queues showAnswer() on the window's thread, which shows it only if its id is still the pending
 * one. A timer brings up the status text and the Cancel button when an answer is slow. The form's
 * state is read from settings before any signal is connected, and written back when the window is
 * hidden, closed or destroyed.
 */
#include "ExactWindow.h"

#include "LongTextEdit.h"
#include "MachineMemory.h"
#include "SymbolList.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using baseconv::app::ExactAnswer;
using baseconv::app::ExactForm;

namespace {

constexpr int DEFAULT_WIDTH = 720;
constexpr int DEFAULT_HEIGHT = 560;
// A result shows at most this many lines at once; a longer one scrolls in its own box.
constexpr int MOST_RESULT_LINES = 6;
// The working's box shows this many lines and scrolls through the rest.
constexpr int MOST_WORKING_LINES = 10;

// Where the view keeps its state: ~/.config/baseconverter/baseconverter.conf on Linux.
const QString SETTINGS_NAME = QStringLiteral("baseconverter");

QLineEdit* smallBox(const QString& text, const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(text, parent);
    box->setAccessibleName(name);
    return box;
}

} // namespace

// An answer with its texts made ready for the widgets on the worker's thread: the window's
// thread then only hands them over.
struct ExactWindow::Prepared {
    // One target base's texts. The order of the fields matters, because the worker's callback
    // fills a row by position in a braced list.
    struct Row {
        int base;
        QString brokenText; // the digits in lines of LongTextEdit::LINE_LENGTH
        // The size of the shown text in bytes before line breaks are put in; showRows() works out
        // the box's height from it.
        qsizetype length;
        QString shape;
        QString line;
        QString working;
    };
    ExactAnswer::Kind kind;
    QString message;
    std::vector<Row> rows;
};

// The order of the steps at the end matters. Settings are loaded while no control is connected, so
// filling the boxes submits nothing; the worker is made next, because convert() uses it; the
// controls are connected last. No conversion therefore starts until the user changes something.
ExactWindow::ExactWindow()
    : number_(new LongTextEdit(this)), from_(smallBox(QStringLiteral("10"), tr("From base"), this)),
      to_(smallBox(QStringLiteral("16"), tr("To bases"), this)),
      digits_(smallBox(QStringLiteral("64"), tr("Fraction digits"), this)),
      rounding_(new QComboBox(this)),
      group_(smallBox(QStringLiteral("0"), tr("Group digits by"), this)),
      lower_(new QCheckBox(tr("Lower-case letters (bases up to 36)"), this)),
      format_(new QComboBox(this)), formatSize_(smallBox(QString(), tr("Format size"), this)),
      direction_(new QComboBox(this)), unsigned_(new QCheckBox(tr("&Unsigned"), this)),
      fraction_(new QCheckBox(tr("Fr&action N/D"), this)),
      steps_(new QCheckBox(tr("Show the &working"), this)),
      cancel_(new QPushButton(tr("Cancel"), this)),
      back_(new QPushButton(tr("Window view (F2)"), this)), status_(new QLabel(this)),
      error_(new QLabel(this)), results_(new QVBoxLayout), scroll_(new QScrollArea(this)),
      slow_(new QTimer(this)) {
    setWindowTitle(tr("Exact Base Converter"));
    setObjectName(QStringLiteral("exactWindow"));

    number_->setAccessibleName(tr("Number"));
    number_->setAccessibleDescription(
        tr("Any length, a sign and one point; spaces and line breaks are ignored."));
    number_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for four lines of the fixed font, so this has to come after setFont().
    number_->setFixedHeight(4 * number_->fontMetrics().lineSpacing() + 12);
    to_->setToolTip(tr("2 to 68, separated by commas: 2,8,16"));
    to_->setAccessibleDescription(to_->toolTip());
    digits_->setToolTip(tr("The most written; a longer fraction is cut and ends in ..."));
    digits_->setAccessibleDescription(digits_->toolTip());
    // form() casts the index straight to ExactForm::Rounding, so the items must stay in the order
    // Default, Down, Nearest.
    rounding_->addItem(tr("Default (down; formats: nearest)"));
    rounding_->addItem(tr("Down (toward zero)"));
    rounding_->addItem(tr("Nearest (ties to even)"));
    rounding_->setAccessibleName(tr("Rounding"));
    rounding_->setToolTip(tr("How a cut fraction and a machine format round; by default a cut "
                             "fraction down and a format to the nearest, as in baseconv"));
    // The same holds here for ExactForm::Format: index 0 is None, 1 Bits, 2 Fixed and 3 Float.
    // formatChosen() relies on it too.
    format_->addItem(tr("None"));
    format_->addItem(tr("Two's complement (--bits W)"));
    format_->addItem(tr("Fixed point (--fixed M.N)"));
    format_->addItem(tr("IEEE 754 float (--float)"));
    format_->setAccessibleName(tr("Machine format"));
    formatSize_->setToolTip(tr("Two's complement: the width W, 1 to 65536. Fixed point: M.N, M "
                               "integer bits with the sign, N fraction bits (1.15 is Q15). Float: "
                               "binary16 (half), bfloat16, binary32 (single), binary64 (double), "
                               "binary128 (quad) or x87"));
    formatSize_->setAccessibleDescription(formatSize_->toolTip());
    // In the order of ExactForm::Direction: Value, Encode, Decode.
    direction_->addItem(tr("The value stored"));
    direction_->addItem(tr("Encode: the bit pattern"));
    direction_->addItem(tr("Decode: the number is a pattern"));
    direction_->setAccessibleName(tr("What the format does"));
    unsigned_->setAccessibleName(tr("Unsigned"));
    fraction_->setAccessibleName(tr("Each result as a fraction N/D"));
    fraction_->setToolTip(tr("Each result as a reduced fraction in its base: 0.(142857) is 1/7"));
    steps_->setAccessibleName(tr("Show the working"));
    steps_->setToolTip(tr("Under each result, how its digits come about: the divisions of the "
                          "integer part and the multiplications of the fraction"));
    group_->setToolTip(tr("0: no grouping"));
    group_->setAccessibleDescription(group_->toolTip());
    lower_->setAccessibleName(lower_->text());
    cancel_->setAccessibleName(tr("Cancel the conversion"));
    // Besides guarding the button, the enabled state tells convert() that the slow display is
    // already up.
    cancel_->setEnabled(false);
    back_->setAccessibleName(tr("Window view"));
    status_->setAccessibleName(tr("Status"));
    error_->setAccessibleName(tr("Error"));
    error_->setWordWrap(true);
    error_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    error_->hide();

    auto* top = new QHBoxLayout;
    auto* heading =
        new QLabel(tr("Exact converter: any length, any sign, periods in parentheses"), this);
    top->addWidget(heading, 1);
    top->addWidget(back_);

    auto* form = new QFormLayout;
    form->addRow(tr("&Number"), number_);
    auto* bases = new QHBoxLayout;
    // QFormLayout ties a label to its field only for a row added as label and field. These rows
    // are nested layouts, so each label gets its buddy by hand; without it the Alt key of the
    // label would not reach the box.
    auto* fromLabel = new QLabel(tr("&From base"), this);
    fromLabel->setBuddy(from_);
    auto* toLabel = new QLabel(tr("&To bases"), this);
    toLabel->setBuddy(to_);
    bases->addWidget(fromLabel);
    bases->addWidget(from_);
    bases->addWidget(toLabel);
    bases->addWidget(to_, 1);
    form->addRow(bases);
    auto* writing = new QHBoxLayout;
    auto* digitsLabel = new QLabel(tr("Fraction &digits"), this);
    digitsLabel->setBuddy(digits_);
    auto* roundingLabel = new QLabel(tr("&Rounding"), this);
    roundingLabel->setBuddy(rounding_);
    auto* groupLabel = new QLabel(tr("&Group by"), this);
    groupLabel->setBuddy(group_);
    writing->addWidget(digitsLabel);
    writing->addWidget(digits_);
    writing->addWidget(roundingLabel);
    writing->addWidget(rounding_);
    writing->addWidget(groupLabel);
    writing->addWidget(group_);
    writing->addWidget(lower_);
    writing->addStretch(1);
    form->addRow(writing);
    auto* answers = new QHBoxLayout;
    answers->addWidget(fraction_);
    answers->addWidget(steps_);
    answers->addStretch(1);
    form->addRow(answers);
    auto* machine = new QHBoxLayout;
    auto* formatLabel = new QLabel(tr("F&ormat"), this);
    formatLabel->setBuddy(format_);
    auto* sizeLabel = new QLabel(tr("Si&ze"), this);
    sizeLabel->setBuddy(formatSize_);
    machine->addWidget(formatLabel);
    machine->addWidget(format_);
    machine->addWidget(sizeLabel);
    machine->addWidget(formatSize_);
    machine->addWidget(direction_);
    machine->addWidget(unsigned_);
    machine->addStretch(1);
    form->addRow(machine);

    auto* state = new QHBoxLayout;
    state->addWidget(status_, 1);
    state->addWidget(cancel_);

    auto* symbolsButton = new QPushButton(tr("Digit &symbols"), this);
    symbolsButton->setCheckable(true);
    symbolsButton->setAccessibleName(tr("Show the digit symbols"));
    auto* symbols = new QLabel(QString::fromLatin1(baseconv::app::symbolList("\n")), this);
    symbols->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    symbols->setTextInteractionFlags(Qt::TextSelectableByMouse);
    symbols->setAccessibleName(tr("Digit values and their symbols"));
    symbols->hide();
    connect(symbolsButton, &QPushButton::toggled, symbols, &QLabel::setVisible);
    state->insertWidget(0, symbolsButton);

    // Needs no parent here, since setWidget() below hands it to the scroll area, which then owns
    // it.
    auto* resultsWidget = new QWidget;
    auto* resultsOuter = new QVBoxLayout(resultsWidget);
    resultsOuter->addLayout(results_);
    // The stretch stays after results_ and takes the spare height, so that a few rows sit at the
    // top instead of spreading out.
    resultsOuter->addStretch(1);
    scroll_->setWidget(resultsWidget);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAccessibleName(tr("Results"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(form);
    layout->addLayout(state);
    layout->addWidget(symbols);
    layout->addWidget(error_);
    // The results alone have a stretch factor here, so they get the height gained when the window
    // grows.
    layout->addWidget(scroll_, 1);

    // The number first, then the form, then the results: the order of the screen.
    setTabOrder(number_, from_);
    setTabOrder(from_, to_);
    setTabOrder(to_, digits_);
    setTabOrder(digits_, rounding_);
    setTabOrder(rounding_, group_);
    setTabOrder(group_, lower_);
    setTabOrder(lower_, fraction_);
    setTabOrder(fraction_, steps_);
    setTabOrder(steps_, format_);
    setTabOrder(format_, formatSize_);
    setTabOrder(formatSize_, direction_);
    setTabOrder(direction_, unsigned_);
    setTabOrder(unsigned_, symbolsButton);
    setTabOrder(symbolsButton, cancel_);
    setTabOrder(cancel_, back_);

    // Fires once per wait, SLOW_MS after the first change still unanswered. Faster answers stop it
    // in settle(), so the status text and the button do not flicker while the user types.
    slow_->setSingleShot(true);
    slow_->setInterval(SLOW_MS);
    connect(slow_, &QTimer::timeout, this, [this] {
        status_->setText(tr("Converting\u2026"));
        cancel_->setEnabled(true);
    });

    auto* toWindow = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(toWindow, &QShortcut::activated, this, &ExactWindow::windowViewRequested);
    connect(back_, &QPushButton::clicked, this, &ExactWindow::windowViewRequested);
    // Escape works from the moment a request is pending, even before the timer has enabled the
    // button, because cancel() looks at pending_ and not at the button.
    auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stop, &QShortcut::activated, this, &ExactWindow::cancel);
    connect(cancel_, &QPushButton::clicked, this, &ExactWindow::cancel);

    // formatChosen() is called by hand, as its signal is not connected yet. It brings the enabled
    // state of the size, direction and unsigned controls in line with the loaded format, and fills
    // in the default size if none was stored.
    loadSettings();
    formatChosen();

    // This callback runs on the worker's thread, so it must not touch a widget. It does the costly
    // work there, breaking the digits into lines and converting them to QString, and leaves the
    // window's thread only the display.
    worker_ = std::make_unique<baseconv::app::ExactWorker>(
        [this](std::uint64_t id, ExactAnswer answer) {
            // Shared, so that the queued call carries a pointer instead of a copy of texts that
            // may be very long.
            auto prepared = std::make_shared<Prepared>();
            prepared->kind = answer.kind;
            prepared->message = QString::fromUtf8(answer.message);
            for (const baseconv::app::ExactRow& row : answer.rows) {
                // A row that cannot be written shows its message in place of its digits.
                const std::string& shown = row.message.empty() ? row.text : row.message;
                const std::string broken =
                    baseconv::app::withLineBreaks(shown, LongTextEdit::LINE_LENGTH, "\n");
                prepared->rows.push_back(
                    {row.base, QString::fromUtf8(broken), static_cast<qsizetype>(shown.size()),
                     QString::fromUtf8(baseconv::app::detailsText(row, answer.form)),
                     QString::fromUtf8(baseconv::app::rowLine(row)),
                     QString::fromUtf8(row.working)});
            }
            // Passing the window as context runs the call on the window's thread, and Qt drops a
            // call still queued when the window is destroyed.
            QMetaObject::invokeMethod(
                this, [this, id, prepared] { showAnswer(id, prepared); }, Qt::QueuedConnection);
        },
        baseconv::conversions::usableMemory()); // as baseconv's, the process's limits counted

    connect(number_, &QPlainTextEdit::textChanged, this, &ExactWindow::convert);
    for (QLineEdit* box : {from_, to_, digits_, group_})
        connect(box, &QLineEdit::textChanged, this, &ExactWindow::convert);
    connect(rounding_, &QComboBox::currentIndexChanged, this, &ExactWindow::convert);
    connect(lower_, &QCheckBox::toggled, this, &ExactWindow::convert);
    // Slots run in the order they were connected, so formatChosen() has replaced the size before
    // convert() reads the form. The other way round, a change from Bits to Fixed would submit the
    // size "32" with the fixed format.
    connect(format_, &QComboBox::currentIndexChanged, this, &ExactWindow::formatChosen);
    connect(format_, &QComboBox::currentIndexChanged, this, &ExactWindow::convert);
    connect(formatSize_, &QLineEdit::textChanged, this, &ExactWindow::convert);
    connect(direction_, &QComboBox::currentIndexChanged, this, &ExactWindow::convert);
    connect(unsigned_, &QCheckBox::toggled, this, &ExactWindow::convert);
    connect(fraction_, &QCheckBox::toggled, this, &ExactWindow::convert);
    connect(steps_, &QCheckBox::toggled, this, &ExactWindow::convert);
}

// The worker is released here, while the window is still whole: its destructor waits for a
// callback under way, and that callback uses this object.
ExactWindow::~ExactWindow() {
    saveSettings();
    worker_.reset(); // no answer arrives once the window is going
}

// Takes a snapshot of the controls, so that the worker's thread has plain values and never reads a
// widget. The casts need each index to be a valid enum value, which the item order in the
// constructor and the clamps in loadSettings() provide.
ExactForm ExactWindow::form() const {
    ExactForm form;
    form.from = from_->text().trimmed().toStdString();
    // Inner spaces go as well, not only those at the ends: "2, 8, 16" becomes "2,8,16", a single
    // list without gaps.
    form.to = to_->text().remove(QLatin1Char(' ')).toStdString();
    form.digits = digits_->text().trimmed().toStdString();
    form.rounding = static_cast<ExactForm::Rounding>(rounding_->currentIndex());
    form.grouping = group_->text().trimmed().toStdString();
    form.lowerCase = lower_->isChecked();
    form.fraction = fraction_->isChecked();
    form.steps = steps_->isChecked();
    form.format = static_cast<ExactForm::Format>(format_->currentIndex());
    form.formatSize = formatSize_->text().trimmed().toStdString();
    form.direction = static_cast<ExactForm::Direction>(direction_->currentIndex());
    form.isUnsigned = unsigned_->isChecked();
    return form;
}

// Submits the whole form on every change, with no delay for typing; the worker replaces a waiting
// request by the newer one, so quick typing does not build up a queue.
void ExactWindow::convert() {
    // The answer cannot overtake this assignment: it comes as a queued call on this same thread,
    // so it runs after convert() has returned.
    pending_ = worker_->submit(number_->text().toUtf8().toStdString(), form());
    // A running timer is not started again, or steady typing would keep pushing the status text
    // back. With the button enabled the slow display is already up, and it stays until settle().
    if (!slow_->isActive() && !cancel_->isEnabled())
        slow_->start();
}

void ExactWindow::cancel() {
    // Ids start at 1, so 0 is free to mean that nothing is pending.
    if (pending_ == 0)
        return;
    worker_->cancel();
    // Must come before the status text is set, because it clears the label. It also sets pending_
    // to 0, so an answer already queued for this thread no longer matches.
    settle();
    status_->setText(tr("Cancelled."));
    // Also sent after a cancel, so whoever waits for the signal learns that the request is over in
    // either case.
    emit answerShown();
}

// Returns to the idle state shared by an answer and a cancel. Stopping the timer matters as much
// as clearing the label: a late timeout would announce a conversion that is no longer pending.
void ExactWindow::settle() {
    pending_ = 0;
    slow_->stop();
    status_->clear();
    cancel_->setEnabled(false);
}

// The worker already filters by newest id, but only at the moment it calls back. If answer 5 is
// queued and a key press then submits request 6, pending_ is 6 when the call for 5 runs, and the
// answer is dropped here.
void ExactWindow::showAnswer(std::uint64_t id, const std::shared_ptr<Prepared>& prepared) {
    if (id != pending_)
        return; // outdated, or cancelled meanwhile
    settle();
    if (prepared->kind == ExactAnswer::Kind::Results) {
        error_->hide();
        error_->clear();
        showRows(*prepared);
    } else {
        // The old results belong to an earlier input and must not stand beside the message for
        // this one. The next successful answer then builds its rows anew.
        clearRows();
        error_->setText(prepared->message);
        error_->show();
    }
    emit answerShown();
}

// Works in two steps: the widgets are rebuilt only if the set of rows changed, then every row is
// filled with its texts. Keeping the widgets also keeps the keyboard focus in a result box while
// answers come in.
void ExactWindow::showRows(const Prepared& prepared) {
    // The rows of the same bases are kept and refilled, so that typing does not rebuild them.
    const bool sameBases =
        rows_.size() == prepared.rows.size() &&
        std::equal(rows_.begin(), rows_.end(), prepared.rows.begin(),
                   [](const Row& a, const Prepared::Row& b) {
                       // Whether a row has a box for the working is part of the match, since that
                       // box is made only when the row is built. Switching the working on or off
                       // therefore rebuilds the rows.
                       return a.base == b.base && (a.working != nullptr) == !b.working.isEmpty();
                   });
    if (!sameBases) {
        clearRows();
        for (const Prepared::Row& row : prepared.rows) {
            const QString base = QString::number(row.base);
            // The empty braces leave made.working null for a row without working; the comparison
            // above, the refill below and clearRows() depend on that.
            Row made{};
            made.base = row.base;
            // The row's widgets are made without a parent. They get one when their layouts join
            // results_, which belongs to the scroll area's widget.
            made.heading = new QLabel(tr("Base %1").arg(base));
            made.digits = new LongTextEdit;
            made.shape = new QLabel;
            made.copy = new QPushButton(tr("Copy"));
            made.digits->setReadOnly(true);
            // Set after setReadOnly(), which resets these flags. Selection by keyboard lets the
            // box take the focus, so its text can be reached without a mouse.
            made.digits->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                 Qt::TextSelectableByKeyboard);
            made.digits->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            made.digits->setAccessibleName(tr("Result in base %1").arg(base));
            made.heading->setBuddy(made.digits);
            made.shape->setToolTip(
                tr("m: fraction digits before the period; L: length of the period"));
            made.copy->setAccessibleName(tr("Copy the result in base %1").arg(base));
            LongTextEdit* digits = made.digits;
            // The digits box is the connection's context, so the connection ends with the box. The
            // lambda takes the pointer by value because made is a local that is gone by the time
            // of a click.
            connect(made.copy, &QPushButton::clicked, digits, [digits] {
                QTextCursor none = digits->textCursor();
                none.clearSelection();
                digits->setTextCursor(none);
                digits->copyText();
            });
            auto* line = new QHBoxLayout;
            line->addWidget(made.heading);
            line->addStretch(1);
            line->addWidget(made.shape);
            line->addWidget(made.copy);
            results_->addLayout(line);
            results_->addWidget(made.digits);
            if (!row.working.isEmpty()) {
                made.working = new QPlainTextEdit;
                made.working->setReadOnly(true);
                made.working->setLineWrapMode(QPlainTextEdit::NoWrap);
                // Otherwise Tab would be kept by the text box, and the keyboard user could not
                // move on to the next row.
                made.working->setTabChangesFocus(true);
                made.working->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
                made.working->setAccessibleName(tr("The working in base %1").arg(base));
                // The height is fixed whatever the length of the working, so a refill does not
                // need to set it again.
                made.working->setFixedHeight(MOST_WORKING_LINES *
                                                 made.working->fontMetrics().lineSpacing() +
                                             2 * made.working->frameWidth() + 12);
                results_->addWidget(made.working);
                made.working->installEventFilter(this);
            }
            // Sends the focus and key events of the row's controls through eventFilter(), which
            // scrolls the results for them.
            made.digits->installEventFilter(this);
            made.copy->installEventFilter(this);
            rows_.push_back(made);
        }
    }
    // From here rows_ and prepared.rows have the same length and order, whether the rows were kept
    // or rebuilt, so one index serves both.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Prepared::Row& row = prepared.rows[i];
        Row& shown = rows_[i];
        shown.digits->setBrokenText(row.brokenText);
        shown.shape->setText(row.shape);
        shown.line = row.line;
        if (shown.working)
            shown.working->setPlainText(row.working);
        // Division rounded up: a length of LINE_LENGTH gives 1 line, one character more gives 2.
        // An empty text gives 0, which the clamp raises to 1 so that the box does not collapse,
        // and a very long one stops at 6.
        const qsizetype lines = std::clamp<qsizetype>((row.length + LongTextEdit::LINE_LENGTH - 1) /
                                                          LongTextEdit::LINE_LENGTH,
                                                      1, MOST_RESULT_LINES);
        // The text height alone is not enough: the frame takes its width at top and bottom, and 12
        // pixels are added on top of that.
        shown.digits->setFixedHeight(static_cast<int>(lines) *
                                         shown.digits->fontMetrics().lineSpacing() +
                                     2 * shown.digits->frameWidth() + 12);
        // Lets a screen reader give the shape together with the digits, although it stands in a
        // separate label.
        shown.digits->setAccessibleDescription(shown.shape->text());
    }
}

// Watches the controls of the result rows for two things: focus that arrives by keyboard, which
// scrolls the control into view, and the page keys, which scroll the whole list. Returning true
// consumes an event; the rest goes on to the control.
bool ExactWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (control == nullptr)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // QScrollArea follows Tab only between the rows, not into them from the form.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A mouse click is left out, since the control is already visible under the pointer and
        // scrolling would move it away.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason)
            scroll_->ensureWidgetVisible(control);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool down = key->matches(QKeySequence::MoveToNextPage);
        if (down || key->matches(QKeySequence::MoveToPreviousPage)) {
            // A box with more of its own text that way pages through that first.
            if (const auto* box = qobject_cast<QAbstractScrollArea*>(control)) {
                // On Page Down a box at its maximum has nothing left to show, so the key falls
                // through to the outer list; a box in the middle of its text keeps it. Page Up
                // compares with the minimum in the same way. A Copy button is no scroll area and
                // passes the key straight on.
                const QScrollBar* own = box->verticalScrollBar();
                if (down ? own->value() < own->maximum() : own->value() > own->minimum())
                    return false;
            }
            scroll_->verticalScrollBar()->triggerAction(down ? QAbstractSlider::SliderPageStepAdd
                                                             : QAbstractSlider::SliderPageStepSub);
            // Consumed, so that the focused control does not act on the same key press too.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Brings the size box and the enabled controls in line with the chosen format. It does not submit
// anything itself; the separate connection to convert() does that.
void ExactWindow::formatChosen() {
    const auto format = static_cast<ExactForm::Format>(format_->currentIndex());
    const bool any = format != ExactForm::Format::None;
    // A size left as another format's default gives way to this one's.
    if (baseconv::app::isLeftAsDefault(formatSize_->text().trimmed().toStdString())) {
        const QSignalBlocker quiet(formatSize_); // one conversion for the change, not two
        // From Bits to Fixed, "32" becomes "1.15", but a size of "24" typed by the user stays.
        // Going back to None empties a default size.
        formatSize_->setText(QString::fromLatin1(baseconv::app::defaultFormatSize(format)));
    }
    // Disabling keeps the values, so they return when a fitting format is chosen again. Until then
    // exactArguments() leaves out those that do not apply.
    formatSize_->setEnabled(any);
    direction_->setEnabled(any);
    unsigned_->setEnabled(format == ExactForm::Format::Bits || format == ExactForm::Format::Fixed);
}

// Widgets and layout items are deleted separately, because deleting a layout item does not delete
// the widget it holds. The widgets go first, through the pointers in rows_; the loop then empties
// results_ of what remains, such as the nested line layouts.
void ExactWindow::clearRows() {
    for (const Row& row : rows_) {
        delete row.heading;
        delete row.digits;
        delete row.shape;
        delete row.copy;
        // Null for a row built without working, which delete accepts.
        delete row.working;
    }
    rows_.clear();
    while (QLayoutItem* item = results_->takeAt(0))
        delete item;
}

// The number box gets the focus each time the view appears, so the user can type at once after
// switching to it.
void ExactWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    number_->setFocus();
}

// Switching to another view hides this window without closing it, so the settings are saved here
// as well.
void ExactWindow::hideEvent(QHideEvent* event) {
    saveSettings();
    QWidget::hideEvent(event);
}

// The exact view is the program's window while it is shown: closing it ends the program.
void ExactWindow::closeEvent(QCloseEvent* event) {
    saveSettings();
    event->accept();
    QCoreApplication::quit();
}

// Each text box's present content is the fallback for a missing key, so the defaults for the
// bases, digits and grouping stand only in the constructor. Must run before the controls are
// connected: each setter here would otherwise submit a conversion, and choosing the format could
// replace the size.
void ExactWindow::loadSettings() {
    QSettings stored(SETTINGS_NAME, SETTINGS_NAME);
    stored.beginGroup(QStringLiteral("exact"));
    resize(stored.value(QStringLiteral("size"), QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT)).toSize());
    from_->setText(stored.value(QStringLiteral("from"), from_->text()).toString());
    to_->setText(stored.value(QStringLiteral("to"), to_->text()).toString());
    digits_->setText(stored.value(QStringLiteral("digits"), digits_->text()).toString());
    // A stored number outside the list would become an invalid enum value in form(). The clamp
    // turns 7 into 2 and -1 into 0; text that is no number reads as 0.
    rounding_->setCurrentIndex(
        std::clamp(stored.value(QStringLiteral("rounding"), 0).toInt(), 0, 2));
    group_->setText(stored.value(QStringLiteral("group"), group_->text()).toString());
    lower_->setChecked(stored.value(QStringLiteral("lower"), false).toBool());
    fraction_->setChecked(stored.value(QStringLiteral("fraction"), false).toBool());
    steps_->setChecked(stored.value(QStringLiteral("steps"), false).toBool());
    // The upper bound is the last index of the format list, so an item added there needs a higher
    // bound here, or it would come back as Float.
    format_->setCurrentIndex(std::clamp(stored.value(QStringLiteral("format"), 0).toInt(), 0, 3));
    formatSize_->setText(stored.value(QStringLiteral("formatSize"), QString()).toString());
    direction_->setCurrentIndex(
        std::clamp(stored.value(QStringLiteral("direction"), 0).toInt(), 0, 2));
    unsigned_->setChecked(stored.value(QStringLiteral("unsigned"), false).toBool());
}

// The keys must match those in loadSettings(), or a value silently falls back to its default on
// the next start. The typed number is not stored. The lists are stored by index, so reordering
// their items would change the meaning of settings already written.
void ExactWindow::saveSettings() const {
    QSettings stored(SETTINGS_NAME, SETTINGS_NAME);
    stored.beginGroup(QStringLiteral("exact"));
    stored.setValue(QStringLiteral("size"), size());
    stored.setValue(QStringLiteral("from"), from_->text());
    stored.setValue(QStringLiteral("to"), to_->text());
    stored.setValue(QStringLiteral("digits"), digits_->text());
    stored.setValue(QStringLiteral("rounding"), rounding_->currentIndex());
    stored.setValue(QStringLiteral("group"), group_->text());
    stored.setValue(QStringLiteral("lower"), lower_->isChecked());
    stored.setValue(QStringLiteral("fraction"), fraction_->isChecked());
    stored.setValue(QStringLiteral("steps"), steps_->isChecked());
    stored.setValue(QStringLiteral("format"), format_->currentIndex());
    stored.setValue(QStringLiteral("formatSize"), formatSize_->text());
    stored.setValue(QStringLiteral("direction"), direction_->currentIndex());
    stored.setValue(QStringLiteral("unsigned"), unsigned_->isChecked());
}
