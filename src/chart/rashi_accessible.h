// What assistive tools see of a chart control: a chart whose name is the
// control's accessible name and whose description tells, in words, what the
// chart shows now. The description is worked out whenever it is asked for,
// so it is current after every calculation and every change of setting.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace orvano::chart {

class RashiWidget;

// The description that assistive tools read for the control.
QString AccessibleChartDescription(const RashiWidget& control);

// Makes Qt's accessibility use the chart's own interface for every chart
// control; installing it more than once has no further effect.
void InstallRashiAccessibility();

}  // namespace orvano::chart
