/*
 * Builds the satcom editor's controls on the dialog at fixed places given in twips, and returns
 * pointers to them in one struct. buildSatcomWidgets creates the labels, the toolbar, the four
 * lists from a table of designs, the hidden message editor with its counter, and the forwarding
 * boxes, all parented to the window. The toolbar's actions are added later through
 * addToolbarButtons. The lookups turn a list kind, a 1-based box number or a toolbar key into the
 * matching pointer, and return nullptr when nothing matches.
 */
#include "editors/satcom/SatcomWidgets.h"

#include "editors/satcom/SatcomText.h"
#include "platform/Fonts.h"
#include "platform/LabelTitles.h"
#include "platform/ProductStyle.h"
#include "platform/textbox/FilteredPlainTextEdit.h"
#include "shell/ScreenMetrics.h"
#include "shell/WindowDrag.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

namespace satcom {

namespace {

using shell::twipsRect;

// Used both for each toolbar image and for the toolbar's icon size, so the images are shown
// unscaled.
constexpr int kToolbarImagePx = 24;

// Takes fractional point sizes such as 6.75 and 11.25, which is why it uses setPointSizeF.
QFont makeFont(const char* family, double points, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The font of the boxes that show a file's texts (the lists, a row's edit,
// the message editor), which hold the marks of its control bytes.
QFont textFont(double points) { return platform::withControlMarkFamilies(makeFont("Courier New", points, true)); }

// The small labels: "Small Fonts" in the window-frame colour, transparent.
QLabel* smallLabel(const QString& text, QWidget* parent, const QRect& place) {
    auto* label = new QLabel(text, parent);
    // The label's colour is set from the application palette rather than left to the label's
    // inherited palette.
    label->setFont(makeFont("Small Fonts", 6.75, false));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    label->setPalette(palette);
    label->setGeometry(place);
    return label;
}

// Both fractions are of the list's pixel width after it is placed. A nullptr numberText gives a
// one-column list and makes numberFraction unused.
struct ListDesign {
    const char* name;
    QRect place; // twips
    const char* mainText;
    double mainFraction;
    const char* numberText; // nullptr: no number column
    double numberFraction;
    bool editable;
};

// Any key not matched here, including "blank", gets a transparent square of the same size, so
// spacer buttons keep the toolbar's spacing.
QIcon toolbarImage(const QString& key, const QStyle* style) {
    const auto shown = [style](QStyle::StandardPixmap which) {
        return platform::standardIconShownAt(style, which, kToolbarImagePx);
    };
    if (key == u"open") return shown(QStyle::SP_DialogOpenButton);
    if (key == u"save") return shown(QStyle::SP_DialogSaveButton);
    if (key == u"up") return shown(QStyle::SP_ArrowUp);
    if (key == u"down") return shown(QStyle::SP_ArrowDown);
    if (key == u"new") return shown(QStyle::SP_FileIcon);
    QPixmap blank(kToolbarImagePx, kToolbarImagePx);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

// Placement comes before the column widths, because the widths are fractions of the width that
// placement gives the list.
QTreeWidget* buildList(QDialog& window, const ListDesign& d) {
    auto* list = new QTreeWidget(&window);
    list->setObjectName(QString::fromLatin1(d.name));
    list->setGeometry(twipsRect(d.place.x(), d.place.y(), d.place.width(), d.place.height()));
    list->setFont(textFont(8.25));
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, QColor(228, 228, 228));
    colours.setColor(QPalette::Text, Qt::black);
    list->setPalette(colours);
    list->setFrameStyle(QFrame::Box | QFrame::Plain);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setHeaderHidden(true); // the labels above name the columns
    // The columns share the list's whole width; a scroll bar for the frame's
    // pixels would only hide the last row.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // For example, a 549-pixel message list gets a main column of 521 (549 × 0.95 = 521.55,
    // truncated) and a number column of 27 (549 × 0.05 = 27.45, truncated).
    const int width = list->width();
    QStringList texts{QString::fromLatin1(d.mainText)};
    if (d.numberText) texts << QString::fromLatin1(d.numberText);
    // One column, or two when the design has a number column.
    list->setColumnCount(static_cast<int>(texts.size()));
    list->setHeaderLabels(texts);
    // Without this, the last section would stretch and override the width set for it.
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(SatcomWidgets::kMainColumn, static_cast<int>(d.mainFraction * width));
    if (d.numberText) {
        list->setColumnWidth(SatcomWidgets::kNumberColumn, static_cast<int>(d.numberFraction * width));
        // Only the view order changes: the number column stays at logical index 1 but is shown
        // first.
        list->header()->moveSection(SatcomWidgets::kNumberColumn, 0);
    }
    // In editable lists, a click on an already selected row or the platform's edit key starts
    // editing. The message list never edits in place.
    list->setEditTriggers(d.editable ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
    return list;
}

} // namespace

SatcomWidgets buildSatcomWidgets(QDialog& window) {
    SatcomWidgets w;
    w.title = new QLabel(QStringLiteral("SATCOM SBD MESSAGING & PHONE DATA"), &window);
    w.title->setObjectName(QStringLiteral("lblSPass"));
    w.title->setFont(makeFont("Arial", 11.25, true));
    w.title->setGeometry(twipsRect(0, 0, 6045, 315));

    w.warning = new QLabel(&window);
    // Plain text, so a result string is shown as written and never read as rich text.
    w.warning->setTextFormat(Qt::PlainText);
    w.warning->setObjectName(QStringLiteral("lblWARNING"));
    w.warning->setFont(makeFont("Arial", 11.25, true));
    QPalette orange = w.warning->palette();
    orange.setColor(QPalette::WindowText, QColor(255, 128, 0));
    w.warning->setPalette(orange);
    w.warning->setGeometry(twipsRect(4920, 30, 3675, 285));

    w.toolbar = new QToolBar(&window);
    w.toolbar->setObjectName(QStringLiteral("toolbar"));
    w.toolbar->setMovable(false);
    w.toolbar->setFloatable(false);
    w.toolbar->setIconSize(QSize(kToolbarImagePx, kToolbarImagePx));
    w.toolbar->setGeometry(twipsRect(0, 300, 8625, 570));

    // The labels over the lists end where their lists begin (45 twips higher
    // than their first design), so that no list border covers their text.
    smallLabel(QStringLiteral("EMAIL MESSAGE (max 63 characters)"), &window, twipsRect(240, 885, 3405, 195))
        ->setObjectName(QStringLiteral("messagesTitle"));
    smallLabel(QStringLiteral("EMAIL ADDRESS (max 31 characters)"), &window, twipsRect(210, 4305, 3405, 195))
        ->setObjectName(QStringLiteral("addressesTitle"));
    QLabel* phoneTitles =
        smallLabel(QStringLiteral("PHONE NUMBER (max 20)") + QString(33, u' ') + QStringLiteral("DESCRIPTION (max 11)"),
                   &window, twipsRect(4170, 4305, kClientWidth - 4170, 195));
    phoneTitles->setObjectName(QStringLiteral("Label2"));

    // The rows must follow ListKind's order, because list() reads lists[0] to lists[3] in that
    // order.
    const ListDesign designs[] = {
        {"listMSG", QRect(210, 1080, 8235, 2310), "Message", 0.95, "MSG NO.", 0.05, false},
        {"listADDR", QRect(180, 4500, 3825, 1170), "Message", 0.91, "MSG NO.", 0.09, true},
        {"listPHnumber", QRect(4110, 4500, 2745, 2295), "phonenum", 0.88, "PH NO.", 0.12, true},
        {"listPHname", QRect(6840, 4500, 1605, 2295), "phonenum", 1.0, nullptr, 0.0, true},
    };
    for (std::size_t i = 0; i < w.lists.size(); ++i) w.lists[i] = buildList(window, designs[i]);
    QTreeWidget* phoneNumbers = w.list(ListKind::PhoneNumbers);
    QTreeWidget* descriptions = w.list(ListKind::Descriptions);
    // The message list is first in the tab order.
    QWidget::setTabOrder(w.list(ListKind::Messages), w.list(ListKind::Addresses));

    // The two phone titles stand over the two phone lists, each as far in from
    // its list's left edge as the label is from the number list's, in any font.
    platform::placeLabelTitles(phoneTitles, [phoneTitles, phoneNumbers, descriptions] {
        // With the design's twips, the indent is 4170 − 4110 = 60. The second title then starts at
        // 6840 + 60 − 4170 = 2730 from the label's left edge, so it sits 60 in from the
        // description list's edge.
        const int indent = phoneTitles->x() - phoneNumbers->x();
        const int second = descriptions->x() + indent - phoneTitles->x();
        return QList<platform::TitlePlace>{{QRect(0, 0, second, phoneTitles->height())},
                                           {QRect(second, 0, phoneTitles->width() - second, phoneTitles->height())}};
    });

    // Starts hidden, like its length counter below.
    w.messageEditor = new platform::FilteredPlainTextEdit(typeableMessageShown, &window);
    w.messageEditor->setObjectName(QStringLiteral("txtMSG"));
    w.messageEditor->setGeometry(twipsRect(210, 3420, 7635, 585));
    w.messageEditor->setFont(textFont(9));
    QPalette grey = w.messageEditor->palette();
    grey.setColor(QPalette::Base, QColor(224, 224, 224));
    grey.setColor(QPalette::Text, Qt::black);
    w.messageEditor->setPalette(grey);
    w.messageEditor->setVisible(false);

    w.messageLength = new QLabel(&window);
    w.messageLength->setObjectName(QStringLiteral("lblMSG"));
    w.messageLength->setFont(makeFont("Arial", 11.25, true));
    QPalette white = w.messageLength->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    w.messageLength->setPalette(white);
    w.messageLength->setGeometry(twipsRect(7920, 3450, 495, 495));
    w.messageLength->setVisible(false);

    const char* boxTexts[] = {"FORWARD to  EMAIL ADDR", "SKY RELAY", "FORWARD to  SKY RELAY EMAIL "};
    for (int i = 0; i < SatcomWidgets::kForwardBoxes; ++i) {
        w.forwardBoxes[i] = new QCheckBox(&window);
        w.forwardBoxes[i]->setObjectName(QStringLiteral("chkADDR%1").arg(i + 1));
        // The boxes stand 210 twips apart (tops at 6060, 6270 and 6480), each with its label 30
        // twips lower and to its right.
        w.forwardBoxes[i]->setGeometry(twipsRect(270, 6060 + 210 * i, 225, 225));
        w.forwardLabels[i] =
            smallLabel(QString::fromLatin1(boxTexts[i]), &window, twipsRect(510, 6090 + 210 * i, 3405, 195));
        w.forwardLabels[i]->setObjectName(QStringLiteral("lblADDR%1").arg(i + 1));
    }
    // Box 1 is always shown checked and cannot be changed by the user. The other two start
    // unchecked and enabled.
    w.forwardBoxes[0]->setChecked(true);
    w.forwardBoxes[0]->setEnabled(false);

    // The title label and the window's body drag the window.
    new shell::MovingWindow(&window, {w.title});
    return w;
}

// The switch covers the four kinds, so nullptr comes only for a value outside the enum.
QTreeWidget* SatcomWidgets::list(ListKind kind) const {
    switch (kind) {
    case ListKind::Messages: return lists[0];
    case ListKind::Addresses: return lists[1];
    case ListKind::PhoneNumbers: return lists[2];
    case ListKind::Descriptions: return lists[3];
    }
    return nullptr;
}

// Box numbers are 1-based: box 1 is forwardBoxes[0]. Zero, negative and larger numbers give
// nullptr.
QCheckBox* SatcomWidgets::forwardBox(int box) const {
    return box >= 1 && box <= kForwardBoxes ? forwardBoxes[box - 1] : nullptr;
}

QLabel* SatcomWidgets::forwardLabel(int box) const {
    return box >= 1 && box <= kForwardBoxes ? forwardLabels[box - 1] : nullptr;
}

// Finds the first action whose data equals `key` and returns nullptr when none does, as is always
// the case before addToolbarButtons has run.
QAction* SatcomWidgets::toolbarButton(const QString& key) const {
    for (QAction* action : toolbarButtons)
        if (action->data().toString() == key) return action;
    return nullptr;
}

// Each call appends a new set of eight actions to both the toolbar and toolbarButtons.
void SatcomWidgets::addToolbarButtons() {
    struct Button {
        const char* key;
        const char* tip;
    };
    const Button buttons[] = {{"blank1", nullptr}, {"open", "Open File"},       {"save", "Save File"},
                              {"blank2", nullptr}, {"up", "Upload from Radio"}, {"down", "Download to Radio"},
                              {"blank3", nullptr}, {"new", "Clear Data"}};
    for (const Button& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        // Every "blank" key shares the image name "blank", which toolbarImage does not match, so
        // these buttons get the transparent square.
        const QString image = key.startsWith(u"blank") ? QStringLiteral("blank") : key;
        QAction* action = toolbar->addAction(toolbarImage(image, toolbar->style()), QString());
        action->setObjectName(key);
        // The key is stored as data, because toolbarButton matches on the data, not on the object
        // name.
        action->setData(key);
        if (b.tip) {
            action->setToolTip(QString::fromLatin1(b.tip));
            action->setStatusTip(QString::fromLatin1(b.tip));
        } else {
            // Spacer buttons have no tip and are disabled, so they cannot be triggered.
            action->setEnabled(false);
        }
        toolbarButtons << action;
    }
}

} // namespace satcom
