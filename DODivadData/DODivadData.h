#pragma once

// DODivadData: the kit's data display. It owns the chart with its points and rules
// (PelyxChart, PelyxChartPoint, PelyxChartLogic), the trend of a change (PelyxTrend), the
// metric card with its value, formatter and sparkline (PelyxMetricCard, PelyxMetric,
// PelyxMetricFormatter, PelyxSparkline), the table with typed columns, stable sorting and
// selection (PelyxTable, PelyxTableModel, PelyxTableCells), the data grid with its track rule
// (PelyxDataGrid, PelyxGridLayout), and the timeline with its grouping by day (PelyxTimeline,
// PelyxTimelineLogic).
//
// The value types and rules come first and need no view; the views build on them, on the
// platform's charts, tables, lazy grids and lists, and on the kit's badges and cards.
//
// It depends on DODivadComponents, DODivadEffects, DODivadThemes, DODivadTokens, DODivadCore,
// ui_charts, ui and fnd; no Qt. Include the headers you use; this one is for reading.

#include "DODivadData/PelyxChart.h"
#include "DODivadData/PelyxChartLogic.h"
#include "DODivadData/PelyxChartPoint.h"
#include "DODivadData/PelyxDataGrid.h"
#include "DODivadData/PelyxGridLayout.h"
#include "DODivadData/PelyxMetric.h"
#include "DODivadData/PelyxMetricCard.h"
#include "DODivadData/PelyxMetricFormatter.h"
#include "DODivadData/PelyxSparkline.h"
#include "DODivadData/PelyxTable.h"
#include "DODivadData/PelyxTableCells.h"
#include "DODivadData/PelyxTableModel.h"
#include "DODivadData/PelyxTimeline.h"
#include "DODivadData/PelyxTimelineLogic.h"
#include "DODivadData/PelyxTrend.h"
