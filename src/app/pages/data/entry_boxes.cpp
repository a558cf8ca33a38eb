#include "app/pages/data/entry_boxes.h"

#include <QLineEdit>

#include "app/pages/data/data_page.h"

namespace orvano::app {

const std::array<EntryBox, 11> kEntryBoxes = {{
    {&DataPage::EditName, &OrvBoxTexts::Name, "Name", "Name of the person"},
    {&DataPage::EditAddress, &OrvBoxTexts::Address, "Address",
     "Place of birth; Search looks up its latitude, longitude and time zone"},
    {&DataPage::EditLat, &OrvBoxTexts::Lat, "Latitude",
     "Degrees, north positive and south negative, a point before the decimals"},
    {&DataPage::EditLng, &OrvBoxTexts::Lng, "Longitude",
     "Degrees, east positive and west negative, a point before the decimals"},
    {&DataPage::EditYear, &OrvBoxTexts::Year, "Year", "Year of birth, 1850 to 2100"},
    {&DataPage::EditMonth, &OrvBoxTexts::Month, "Month", "Month of birth, 1 to 12"},
    {&DataPage::EditDay, &OrvBoxTexts::Day, "Day", "Day of the month of birth, 1 to 31"},
    {&DataPage::EditHour, &OrvBoxTexts::Hour, "Hour", "Hour of birth on the local clock, 0 to 24"},
    {&DataPage::EditMin, &OrvBoxTexts::Min, "Minute", "Minute of birth, 0 to 59"},
    {&DataPage::EditTZ, &OrvBoxTexts::TZ, "Time zone",
     "Hours east of Greenwich, -12.0 to 12.0; west of Greenwich is negative"},
    {&DataPage::EditCorr, &OrvBoxTexts::Corr, "Hour correction",
     "Hours added to the time zone, -2 to 2, for example 1.0 for summer time"},
}};

OrvBoxTexts ReadBoxes(const DataPage& page) {
  OrvBoxTexts texts;
  for (const EntryBox& box : kEntryBoxes) texts.*box.FileText = (page.*box.Control)->text();
  return texts;
}

void WriteBoxes(DataPage& page, const OrvBoxTexts& texts) {
  for (const EntryBox& box : kEntryBoxes) (page.*box.Control)->setText(texts.*box.FileText);
}

}  // namespace orvano::app
