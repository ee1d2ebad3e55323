#pragma once
// Chanmira's About box: a borderless picture panel with the program's name, its
// version and build text, the maker's notice and the maker's web address.  A
// click anywhere closes it, except on the web address, which opens the maker's
// web site in the user's browser.

#include <QDialog>
#include <QString>

class QLabel;
class QMouseEvent;

namespace shell {

// The maker's notice and web address: program settings (section "about", keys
// "notice" and "website" of the per-user store) with built-in defaults.  Only an
// http or https address is ever opened; anything else falls back to the default.
QString makerNotice();
QString makerWebAddress();
inline constexpr const char* kDefaultMakerWebAddress = "https://chanmira.example/";

// The About box window.  Every click but one on the web address closes it.
class Dialog : public QDialog {
public:
    explicit Dialog(QWidget* parent = nullptr);
    QLabel* webLabel() const { return closeLabel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* addLabel(const char* name, const QString& text, int left, int top, int width, int height);
    QLabel* closeLabel_ = nullptr;
};

// Opens the box modally and returns when it has closed.
void showAboutBox(QWidget* parent);

// The web label's click: asks the shell to open the maker's web address and, on a
// result below 32, shows "Unable to shell web browser. ".  True when the shell
// reported success.
bool openMakerWebsite(QWidget* parent);

} // namespace shell
