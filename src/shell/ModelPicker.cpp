#include "shell/ModelPicker.h"

#include "shell/ScreenMetrics.h"
#include "shell/WindowDrag.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>

namespace shell {
namespace {

const QColor kPanelGrey(215, 215, 215);
const QColor kNavy(0, 0, 128);

QFont panelFont(const char* family, double points, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

const QList<ModelEntry>& modelNames() {
    static const QList<ModelEntry> table = [] {
        QList<ModelEntry> entries;
        const auto append = [&entries](const catalogue::PickerEntry& e) {
            entries.append({QLatin1String(e.text), QLatin1String(catalogue::settingValueOf(e.model))});
        };
        for (const catalogue::PickerEntry& e : catalogue::kPickerEntries) append(e);
        for (const catalogue::PickerEntry& e : catalogue::kUnlistedPickerEntries) append(e);
        return entries;
    }();
    return table;
}

const ModelEntry* findModel(const QString& text) {
    for (const ModelEntry& entry : modelNames())
        if (entry.text == text) return &entry;
    return nullptr;
}

ModelPickerWindow::ModelPickerWindow(const PickerLayout& layout)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), layout_(layout) {
    // A tool window stays out of the taskbar; it still ends the program when it
    // is the last window to close.
    setAttribute(Qt::WA_QuitOnClose, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setWindowTitle(QStringLiteral("Form1"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelGrey);
    setPalette(pal);
    const QRect place = twipsToPixels(layout.window);
    setFixedSize(place.size());
    move(place.topLeft());

    QPalette navyText;
    navyText.setColor(QPalette::WindowText, kNavy);

    titleLabel_ = new QLabel(QStringLiteral("SELECT HVN RADIO:"), this);
    titleLabel_->setObjectName(QStringLiteral("Label1"));
    titleLabel_->setFont(panelFont("Small Fonts", 6.75, true));
    titleLabel_->setPalette(navyText);
    titleLabel_->setGeometry(twipsToPixels(layout.title));

    closeLabel_ = new QLabel(QStringLiteral("X"), this);
    closeLabel_->setObjectName(QStringLiteral("Label2"));
    closeLabel_->setFont(panelFont("Verdana", 8.25, false));
    closeLabel_->setPalette(navyText);
    closeLabel_->setGeometry(twipsToPixels(layout.close));
    closeLabel_->installEventFilter(this);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("ListView1"));
    list_->setFont(panelFont("Arial", 8.25, false));
    list_->setGeometry(twipsToPixels(layout.list));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setColumnCount(0);
    list_->header()->hide();
    list_->viewport()->installEventFilter(this);

    // The window's body and its title drag it; it owns the drag.
    new MovingWindow(this, {titleLabel_});
}

void ModelPickerWindow::fillModelList() {
    // The one column, "ER(s)" with the key "c1".
    list_->setColumnCount(1);
    list_->setHeaderLabels({QStringLiteral("ER(s)")});
    list_->headerItem()->setData(0, Qt::UserRole, QStringLiteral("c1"));
    // The column is as wide as the list, also beside a vertical scroll bar: the
    // list never scrolls sideways.  A stretched column keeps the width it had
    // when the stretch began as its least, so it begins from nothing.
    list_->header()->setStretchLastSection(false);
    list_->header()->setMinimumSectionSize(1);
    list_->header()->resizeSection(0, 1);
    list_->header()->setStretchLastSection(true);
    // Single border, report view.
    list_->setFrameStyle(QFrame::Box | QFrame::Plain);
    list_->setLineWidth(1);
    list_->header()->show();
    // The listed models, in table order.
    QPalette pal = list_->palette();
    pal.setColor(QPalette::Base, kPanelGrey);
    list_->setPalette(pal);
    for (int i = 0; i < kListedModels && i < modelNames().size(); ++i)
        new QTreeWidgetItem(list_, QStringList{modelNames()[i].text});
}

void ModelPickerWindow::onModelListClicked() {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) return;
    if (const ModelEntry* entry = findModel(selected.first()->text(0))) chooseEntry(*entry);
}

void ModelPickerWindow::onCloseClicked() { close(); }

// A click is a left-button release; the list takes its selection on the press.
// Presses on the "X" are kept from the window so that they drag nothing.
bool ModelPickerWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool onList = watched == list_->viewport();
    const bool onClose = watched == closeLabel_;
    if ((onList || onClose) &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (onClose) {
            if (event->type() == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton &&
                closeLabel_->rect().contains(e->position().toPoint()))
                onCloseClicked();
            return true;
        }
        // The window closes later (deleted on close), so the list finishes the click.
        if (event->type() == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton) onModelListClicked();
    }
    return QWidget::eventFilter(watched, event);
}

void ModelPickerWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(kNavy);
    const QRect frame = twipsToPixels(layout_.frame);
    p.drawRect(frame.adjusted(0, 0, -1, -1));
}

} // namespace shell
