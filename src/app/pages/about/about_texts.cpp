#include <QCoreApplication>

#include "app/pages/about/about_texts.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "AboutTexts" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(AboutTexts)
};

}  // namespace


const std::array<AboutLink, 5>& AboutLinks() {
  static const std::array<AboutLink, 5> kLinks = {{
      {PageText::tr("Birth data"), QStringLiteral("data")},
      {PageText::tr("Places and zones"), QStringLiteral("places")},
      {PageText::tr("Charts and printing"), QStringLiteral("charts")},
      {PageText::tr("Files"), QStringLiteral("files")},
      {PageText::tr("Keyboard"), QStringLiteral("keyboard")},
  }};
  return kLinks;
}

QString CompatibilityText() {
  return PageText::tr(
      "This edition of Orvano is a Linux desktop program. It runs on Debian 12 and similar "
      "systems with Qt 6, under X11 or Wayland, in light and dark colour schemes.");
}

QString ReleaseText() { return PageText::tr("Release 1.0 Aug 2012"); }

QString DisclaimerTitle() { return PageText::tr("Disclaimer and Copyright Notice"); }

QString DisclaimerText() {
  return QStringLiteral(
      "DISCLAIMER\n"
      "\n"
      "Orvano is a program for the study of sidereal (Vedic) astrology. It is offered for "
      "education, research and entertainment. Please read this notice in full before you tick "
      "the box on the Data page that accepts it; by ticking that box and using the program you "
      "agree to every term below.\n"
      "\n"
      "1. Nature of the results. Astrology is a traditional art of interpretation, not an "
      "established science. The charts, tables, periods, attributes, readings and tree signs "
      "that Orvano shows describe symbolic relations; they are not predictions of events and "
      "they are not statements of fact about any person.\n"
      "\n"
      "2. Accuracy of the calculations. The positions of the Sun, the Moon, the planets, the "
      "lunar nodes, the ascendant and the houses are computed from simplified orbital theories "
      "and approximate formulas. They are good enough for the drawing of birth charts but are "
      "not fit for navigation, astronomy, surveying or any other purpose where precision "
      "matters. Results depend entirely on the birth data typed in: a wrong time, place, time "
      "zone or correction gives a wrong chart, and the program cannot know the difference.\n"
      "\n"
      "3. No advice. Nothing shown by Orvano is medical, psychological, legal, financial, "
      "marital, career or any other professional advice. Do not make or delay decisions about "
      "health, money, relationships, employment, travel or safety on the strength of an "
      "astrological chart. Consult a qualified professional for such questions.\n"
      "\n"
      "4. No warranty. The program is provided \"as is\", without warranty of any kind, express "
      "or implied, including but not limited to the warranties of merchantability, fitness for "
      "a particular purpose, accuracy and non-infringement. The whole risk as to the quality "
      "and performance of the program and of its results is with you.\n"
      "\n"
      "5. Limitation of liability. In no event shall the makers, authors or distributors of "
      "Orvano be liable for any claim, damages or other liability, whether direct, indirect, "
      "incidental, special or consequential, including loss of data, profits or opportunities, "
      "arising from or in connection with the program, its results or their use, even if "
      "advised of the possibility of such damage.\n"
      "\n"
      "6. Geocoding. The Search button sends the address you typed to a web geocoding service "
      "run by a third party. That service's own terms and privacy rules apply to what you "
      "send. Do not search for addresses you are not entitled to share. The latitude, "
      "longitude and time zone it returns may be wrong; the time zone is only a guess from the "
      "longitude and takes no account of political borders or daylight-saving time.\n"
      "\n"
      "7. Your data. Orvano keeps no record of the people whose charts you draw. Birth data "
      "leave the program only when you save them to a file yourself or use the Search button. "
      "You are responsible for the files you save and for the consent of the people whose data "
      "they hold.\n"
      "\n"
      "8. Readings. The short texts of the Celtic tree signs and the attributes of the birth "
      "star are traditional themes written for entertainment. They are general by nature and "
      "will not fit every person born under them.\n"
      "\n"
      "COPYRIGHT NOTICE\n"
      "\n"
      "Orvano, its program code, its texts, its help page and its pictures are copyright of "
      "the makers. Orvano is free software: you can redistribute it and/or modify it under the "
      "terms of the GNU General Public License as published by the Free Software Foundation, "
      "either version 3 of the License, or (at your option) any later version "
      "(GPL-3.0-or-later). The licence comes with the program, in the file LICENSE of its "
      "source and in /usr/share/doc/orvano/copyright of its package.\n"
      "\n"
      "The precise ephemeris links two libraries as Debian ships them, unchanged, each under "
      "its own licence: ERFA (Essential Routines for Fundamental Astronomy), under the BSD "
      "3-Clause licence (BSD-3-Clause), and libnova, under the GNU Lesser General Public "
      "License, version 2 or any later version (LGPL-2.0-or-later). The command-line program "
      "orvano-cli links the fmt library in the same way, under the MIT licence (MIT). Those "
      "licences, not this notice, govern the libraries. The Moon of the precise ephemeris is "
      "the lunar theory ELP/MPP02 of J. Chapront and G. Francou (Astronomy & Astrophysics "
      "404, 735, 2003), evaluated from a table generated from its series coefficients as "
      "Y. T. Liu rewrote them (published under the GPL-3.0).\n"
      "\n"
      "The licence lets you run, study, share and change the program, and pass on copies of "
      "it, changed or not, alone or with other products, for a charge or without, as long as "
      "whoever receives a copy gets the same freedoms: its source code, under the same "
      "licence, with this notice. Charts and tables printed or exported from the program may "
      "be shared freely with the people they concern.\n"
      "\n"
      "The names of signs, nakshatras, yogas, tithis, dasas and other terms of Vedic astrology "
      "belong to the common tradition and are used here for description only.\n"
      "\n"
      "TERMS OF USE\n"
      "\n"
      "These terms may change with a later release; the notice shipped with the release you "
      "use is the one that applies to it. If any term is found unenforceable, the remaining "
      "terms stay in force. If you do not agree to these terms, do not tick the box on the "
      "Data page and do not use the program.\n"
      "\n"
      "Thank you for using Orvano.");
}

}  // namespace orvano::app
