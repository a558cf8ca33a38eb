#include "app/platform/desktop_colours.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace orvano::app {
namespace {

bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

// org.freedesktop.appearance color-scheme: 0 no preference, 1 dark, 2 light.
std::optional<ColourScheme> PortalColourScheme() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return std::nullopt;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
  call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
  constexpr int kTimeoutMs = 500;
  const QDBusReply<QVariant> reply = bus.call(call, QDBus::Block, kTimeoutMs);
  if (!reply.isValid()) return std::nullopt;
  // The value arrives wrapped in one or two variants.
  QVariant value = reply.value();
  while (value.canConvert<QDBusVariant>() && value.metaType() == QMetaType::fromType<QDBusVariant>())
    value = value.value<QDBusVariant>().variant();
  bool ok = false;
  const uint scheme = value.toUInt(&ok);
  if (!ok || scheme == 0) return std::nullopt;
  return scheme == 1 ? ColourScheme::Dark : ColourScheme::Light;
}

}  // namespace

ColourScheme DesktopColourScheme() {
  if (const std::optional<ColourScheme> portal = PortalColourScheme()) return *portal;
  if (qEnvironmentVariable("GTK_THEME").endsWith(QLatin1String(":dark"), Qt::CaseInsensitive))
    return ColourScheme::Dark;
  return IsDark(QApplication::palette()) ? ColourScheme::Dark : ColourScheme::Light;
}

QPalette LightPalette() { return QApplication::style()->standardPalette(); }

QPalette DarkPalette() {
  QPalette dark;
  const QColor window(0x3A, 0x3A, 0x3A);
  const QColor base(0x24, 0x24, 0x24);
  const QColor text(0xE8, 0xE8, 0xE8);
  const QColor disabledText(0x80, 0x80, 0x80);
  const QColor highlight(0x3D, 0x6F, 0xB3);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::ToolTipBase, window);
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::PlaceholderText, disabledText);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, QColor(0x48, 0x48, 0x48));
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::BrightText, Qt::red);
  dark.setColor(QPalette::Light, QColor(0x5A, 0x5A, 0x5A));
  dark.setColor(QPalette::Midlight, QColor(0x4A, 0x4A, 0x4A));
  dark.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
  dark.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
  dark.setColor(QPalette::Shadow, Qt::black);
  dark.setColor(QPalette::Highlight, highlight);
  dark.setColor(QPalette::HighlightedText, Qt::white);
  dark.setColor(QPalette::Link, QColor(0x6C, 0xB4, 0xFF));
  dark.setColor(QPalette::LinkVisited, QColor(0xB4, 0x8C, 0xFF));
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(QPalette::Disabled, role, disabledText);
  return dark;
}

void UseColourScheme(ColourScheme scheme) {
  // A light desktop keeps the platform's own light palette.
  if (scheme == ColourScheme::Dark)
    QApplication::setPalette(DarkPalette());
  else if (IsDark(QApplication::palette()))
    QApplication::setPalette(LightPalette());
}

void KeepLightColours(QWidget& widget) { widget.setPalette(LightPalette()); }

namespace {

double RelativeLuminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

MarkedCellColours MarkedCell(const QColor& tint) {
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return {QBrush(tint), QBrush(ContrastRatio(tint, black) >= ContrastRatio(tint, white) ? black : white)};
}

}  // namespace orvano::app
