/*
 * Draws a recording as two stacked QCustomPlot panels, speed and floor above and on/off lanes
 * below, over one shared time axis. Show empties everything and refills it from a recording;
 * Extend then adds just what was appended since, using counters of what is already drawn.
 * Recording times are milliseconds from a start, and Key and TimeAtPixel convert between them and
 * the axis's wall-clock seconds. Loading data or setting the span does not repaint, so a call to
 * Redraw or RedrawNow has to follow. The user's drags, zooms and hovers go back to the owner as
 * signals.
 */
#include "dialogs/recorder_plot.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "core/monitor/floor_name.h"
#include "i18n/shown_text.h"

namespace zevido {

namespace {
// A lane's line between 0 and 0.8 of its height, lanes 1.2 apart.
constexpr double kLaneHigh = 0.8;
// The pitch is larger than the line's height, which leaves 0.4 free between a lane that is on and
// the lane above it when that one is off.
constexpr double kLanePitch = 1.2;
// QCustomPlot breaks a graph's line at a NaN value; here that stands for an unknown value or for a
// gap.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const QColor kSpeedColour(0, 90, 200);
const QColor kFloorColour(0, 140, 60);
const QColor kLaneColour(60, 60, 60);
const QColor kLampColour(150, 60, 0);
const QColor kFaultColour(200, 0, 0);
// Alpha 28 of 255 lets the traces and the grid show through the shading.
const QColor kGapColour(0, 0, 0, 28);
const QColor kCursorColour(0, 120, 255);
// Indexed by the lane number that is also cast to StatusLane, so the order here has to match that
// enum. The texts are only marked for translation; Tr looks them up when the lanes are built.
const char* const kLaneNames[kStatusLanes] = {
    QT_TRANSLATE_NOOP("zevido::CRecorderPlot", "运行"),
    QT_TRANSLATE_NOOP("zevido::CRecorderPlot", "故障"),
    QT_TRANSLATE_NOOP("zevido::CRecorderPlot", "门"),
    QT_TRANSLATE_NOOP("zevido::CRecorderPlot", "门锁"),
    QT_TRANSLATE_NOOP("zevido::CRecorderPlot", "安全回路")};

QString Tr(const char* text) {
    return QCoreApplication::translate("zevido::CRecorderPlot", text);
}

// Both axis rects, for the items that belong to each.
QCPItemStraightLine* VerticalLine(QCustomPlot* plot, QCPAxisRect* rect, const QPen& pen) {
    // The plot owns the item, and clearItems() deletes it, so a pointer kept to one is valid only
    // until the next Show.
    auto* line = new QCPItemStraightLine(plot);
    line->setClipAxisRect(rect);
    line->point1->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
    line->point2->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
    line->setPen(pen);
    return line;
}

// A straight line runs endlessly through its two points, so equal keys with any two different
// heights make it vertical over the whole panel.
void PlaceVertical(QCPItemStraightLine* line, double key) {
    line->point1->setCoords(key, 0);
    line->point2->setCoords(key, 1);
}
}  // namespace

// The plot itself; it tells its owner of the user's drags, zooms and hovers.
class CRecorderPlot::Canvas : public QCustomPlot {
public:
    explicit Canvas(CRecorderPlot* owner) : QCustomPlot(owner), m_owner(owner) {}

protected:
    // The base class runs first because it moves the range while dragging; the signals then report
    // the new span and the time now under the pointer. QCustomPlot has mouse tracking on, so moves
    // without a button pressed arrive here too.
    void mouseMoveEvent(QMouseEvent* event) override {
        const bool dragging = event->buttons() & Qt::LeftButton;
        QCustomPlot::mouseMoveEvent(event);
        if (dragging) emit m_owner->SpanChangedByUser();
        emit m_owner->Hovered(m_owner->TimeAtPixel(event->position().x()));
    }
    void wheelEvent(QWheelEvent* event) override {
        QCustomPlot::wheelEvent(event);
        // Raised from the input event and not from the axis's rangeChanged, so a span set by
        // ShowSpan is not taken for the user's doing.
        emit m_owner->SpanChangedByUser();
    }

private:
    CRecorderPlot* m_owner;
};

CRecorderPlot::CRecorderPlot(QWidget* parent) : QWidget(parent), m_canvas(new Canvas(this)) {
    setObjectName(QStringLiteral("recorderPlot"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_canvas);
    // Lines of an hour drawn fast: no antialiasing, QCustomPlot's thinning
    // of points that fall on one pixel (adaptive sampling, on by default).
    m_canvas->setNotAntialiasedElements(QCP::aeAll);
    m_canvas->setPlottingHint(QCP::phFastPolylines, true);
    // This deletes the default axis rect together with its axes, so the plot's xAxis and yAxis
    // must not be used; the code below goes through the two rects made here.
    m_canvas->plotLayout()->clear();
    m_analog = new QCPAxisRect(m_canvas);
    m_lanes = new QCPAxisRect(m_canvas);
    m_canvas->plotLayout()->addElement(0, 0, m_analog);
    m_canvas->plotLayout()->addElement(1, 0, m_lanes);
    m_canvas->plotLayout()->setRowStretchFactor(0, 1.0);
    m_canvas->plotLayout()->setRowStretchFactor(1, 1.3);
    // The floor axis on the right widens the upper panel's margin alone. The shared group gives
    // both panels the same side margins, so one instant has the same x in both, which TimeAtPixel
    // relies on when the pointer is over the upper one.
    auto* margins = new QCPMarginGroup(m_canvas);
    m_analog->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
    m_lanes->setMarginGroup(QCP::msLeft | QCP::msRight, margins);

    auto ticker = QSharedPointer<QCPAxisTickerDateTime>::create();
    ticker->setDateTimeFormat(QStringLiteral("HH:mm:ss"));
    ticker->setDateTimeSpec(Qt::LocalTime);
    for (QCPAxisRect* rect : {m_analog, m_lanes}) {
        rect->axis(QCPAxis::atBottom)->setTicker(ticker);
        rect->setRangeDrag(Qt::Horizontal);
        rect->setRangeZoom(Qt::Horizontal);
    }
    m_analog->axis(QCPAxis::atBottom)->setTickLabels(false);
    // Each time axis drives the other, so dragging either panel moves both. This does not loop,
    // because QCPAxis::setRange returns without a signal when the range is unchanged.
    connect(m_analog->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::rangeChanged),
            m_lanes->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::setRange));
    connect(m_lanes->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::rangeChanged),
            m_analog->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::setRange));
    m_canvas->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    connect(m_analog->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::rangeChanged),
            this, [this] { PlaceFaultLabels(); });

    QCPAxis* speedAxis = m_analog->axis(QCPAxis::atLeft);
    speedAxis->setLabel(Tr(QT_TRANSLATE_NOOP("zevido::CRecorderPlot", "速度 (m/s)")));
    speedAxis->setLabelColor(kSpeedColour);
    speedAxis->setRange(-2.0, 2.0);
    QCPAxis* floorAxis = m_analog->axis(QCPAxis::atRight);
    // The right axis of a new axis rect is hidden by default.
    floorAxis->setVisible(true);
    floorAxis->setLabel(Tr(QT_TRANSLATE_NOOP("zevido::CRecorderPlot", "楼层")));
    floorAxis->setLabelColor(kFloorColour);
    const auto floorTicks = QSharedPointer<QCPAxisTickerText>::create();
    floorAxis->setTicker(floorTicks);
    // The axis keeps the shared pointer to its ticker, so this raw pointer stays valid as long as
    // that ticker is not replaced. The same holds for m_laneTicks.
    m_floorTicks = floorTicks.data();
    const auto laneTicks = QSharedPointer<QCPAxisTickerText>::create();
    m_lanes->axis(QCPAxis::atLeft)->setTicker(laneTicks);
    m_laneTicks = laneTicks.data();
    m_lanes->axis(QCPAxis::atLeft)->grid()->setVisible(false);

    // Speed and floor are added first and are not removed later, so they stay graphs 0 and 1; the
    // lanes that BuildLanes makes anew follow them.
    m_speed = m_canvas->addGraph(m_analog->axis(QCPAxis::atBottom), speedAxis);
    m_speed->setPen(QPen(kSpeedColour, 1));
    m_speed->setName(Tr(QT_TRANSLATE_NOOP("zevido::CRecorderPlot", "速度")));
    m_floor = m_canvas->addGraph(m_analog->axis(QCPAxis::atBottom), floorAxis);
    m_floor->setPen(QPen(kFloorColour, 1));
    // A floor holds until the next sample, so the line steps there instead of sloping through
    // floors in between.
    m_floor->setLineStyle(QCPGraph::lsStepLeft);
    m_floor->setName(Tr(QT_TRANSLATE_NOOP("zevido::CRecorderPlot", "楼层")));

    QPen cursor(kCursorColour, 1);
    m_cursorAnalog = VerticalLine(m_canvas, m_analog, cursor);
    m_cursorLanes = VerticalLine(m_canvas, m_lanes, cursor);
    m_cursorAnalog->setVisible(false);
    m_cursorLanes->setVisible(false);
    BuildLanes({});
}

// The date-time ticker expects seconds since the epoch, with fractions. A start of 1700000000000
// and a time of 2500 give 1700000002.5.
double CRecorderPlot::Key(int64_t timeMs) const {
    return static_cast<double>(m_startWallMs + timeMs) / 1000.0;
}

// The reverse of Key, rounded to the nearest millisecond. The result is not limited to the span
// shown: a pixel left of the panel gives an earlier time, possibly a negative one.
int64_t CRecorderPlot::TimeAtPixel(double x) const {
    return std::llround(m_lanes->axis(QCPAxis::atBottom)->pixelToCoord(x) * 1000.0) - m_startWallMs;
}

// Lane 0 is at the top and the last one at 0. With five status lanes and two lamps, lane 0 lies at
// 6 * 1.2 = 7.2 and the first lamp, lane 5, at 1.2. The result depends on how many lanes exist, so
// all of them must be made before a point or tick is placed.
double CRecorderPlot::LaneBase(int lane) const {
    const int lanes = static_cast<int>(m_statusLanes.size() + m_lampLanes.size());
    return (lanes - 1 - lane) * kLanePitch;
}

// Removing the graphs discards their points too, so the caller has to feed the samples again, as
// Show does by resetting its counters.
void CRecorderPlot::BuildLanes(const std::vector<int>& lamps) {
    for (QCPGraph* g : m_statusLanes) m_canvas->removeGraph(g);
    for (auto& [lamp, g] : m_lampLanes) m_canvas->removeGraph(g);
    m_statusLanes.clear();
    m_lampLanes.clear();
    QCPAxis* x = m_lanes->axis(QCPAxis::atBottom);
    QCPAxis* y = m_lanes->axis(QCPAxis::atLeft);
    for (int lane = 0; lane < kStatusLanes; ++lane) {
        QCPGraph* g = m_canvas->addGraph(x, y);
        g->setLineStyle(QCPGraph::lsStepLeft);
        g->setPen(
            QPen(lane == static_cast<int>(StatusLane::Fault) ? kFaultColour : kLaneColour, 1));
        g->setName(Tr(kLaneNames[lane]));
        m_statusLanes.push_back(g);
    }
    for (int lamp : lamps) {
        // An index outside IoLamps() gets no lane. A lamp's lane therefore follows from its place
        // in m_lampLanes, not from its place in the list passed in.
        if (lamp < 0 || lamp >= static_cast<int>(IoLamps().size())) continue;
        QCPGraph* g = m_canvas->addGraph(x, y);
        g->setLineStyle(QCPGraph::lsStepLeft);
        g->setPen(QPen(kLampColour, 1));
        g->setName(QString::fromStdString(IoLamps()[static_cast<size_t>(lamp)].name));
        m_lampLanes.emplace_back(lamp, g);
    }
    m_laneTicks->clear();
    // Each name sits at the middle of its lane's height, 0.4 above the base.
    for (size_t i = 0; i < m_statusLanes.size(); ++i)
        m_laneTicks->addTick(LaneBase(static_cast<int>(i)) + kLaneHigh / 2,
                             m_statusLanes[i]->name());
    for (size_t i = 0; i < m_lampLanes.size(); ++i) {
        const int lane = static_cast<int>(m_statusLanes.size() + i);
        m_laneTicks->addTick(LaneBase(lane) + kLaneHigh / 2, m_lampLanes[i].second->name());
    }
    const int lanes = static_cast<int>(m_statusLanes.size() + m_lampLanes.size());
    // Leaves 0.3 free below the lowest lane and above the highest: five lanes give -0.3 to 4 * 1.2
    // + 0.8 + 0.3 = 5.9.
    y->setRange(-0.3, (lanes - 1) * kLanePitch + kLaneHigh + 0.3);
}

void CRecorderPlot::AddStatus(const StatusSample& s) {
    const double key = Key(s.timeMs);
    // Millimetres per second become metres per second, 1500 to 1.5. A sample without a speed
    // breaks the line rather than drawing a false zero.
    m_speed->addData(key, s.speedMmS ? *s.speedMmS / 1000.0 : kNaN);
    m_floor->addData(key, s.floorCode);
    // The name is worked out once for each floor code; UpdateFloorTicks turns the collected names
    // into axis labels.
    if (!m_floorsSeen.count(s.floorCode))
        m_floorsSeen[s.floorCode] = ShownDisplayCode(FloorName(s.floorCode));
    for (size_t lane = 0; lane < m_statusLanes.size(); ++lane) {
        const bool on = LaneValue(static_cast<StatusLane>(lane), s);
        m_statusLanes[lane]->addData(key,
                                     LaneBase(static_cast<int>(lane)) + (on ? kLaneHigh : 0.0));
    }
}

void CRecorderPlot::AddIo(const IoSample& s) {
    const double key = Key(s.timeMs);
    for (size_t i = 0; i < m_lampLanes.size(); ++i) {
        const int lane = static_cast<int>(m_statusLanes.size() + i);
        const std::optional<bool> on =
            LampValue(IoLamps()[static_cast<size_t>(m_lampLanes[i].first)], s.io);
        // A lamp whose state is unknown breaks its line, so it can be told from one that is off.
        m_lampLanes[i].second->addData(key, on ? LaneBase(lane) + (*on ? kLaneHigh : 0.0) : kNaN);
    }
}

void CRecorderPlot::AddFault(const FaultMark& fault) {
    const double key = Key(fault.timeMs);
    QPen pen(kFaultColour, 1, Qt::DashLine);
    PlaceVertical(VerticalLine(m_canvas, m_analog, pen), key);
    PlaceVertical(VerticalLine(m_canvas, m_lanes, pen), key);
    auto* label = new QCPItemText(m_canvas);
    label->setClipAxisRect(m_analog);
    label->setClipToAxisRect(true);
    label->position->setAxisRect(m_analog);
    label->position->setTypeX(QCPItemPosition::ptPlotCoords);
    // Time in plot coordinates and height as a share of the panel: the label moves with the fault
    // when panning, yet stays 2% below the top edge whatever the vertical range.
    label->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    label->position->setAxes(m_analog->axis(QCPAxis::atBottom), m_analog->axis(QCPAxis::atLeft));
    label->position->setCoords(key, 0.02);
    label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setColor(kFaultColour);
    label->setPadding(QMargins(3, 0, 3, 0));
    m_faultLabels.push_back(label);
    const QString text = ShownFaultText(fault.code, m_boardType, fault.text);
    label->setText(QString::fromStdString(fault.code) +
                   (text.isEmpty() ? QString() : QStringLiteral(" ") + text));
    // Aligns the new label for the current view, since the rangeChanged connection does so only
    // when the view moves.
    PlaceFaultLabels();
}

void CRecorderPlot::PlaceFaultLabels() {
    // A marker in the right part of the view reads leftwards, so that its
    // text is not cut at the plot's edge.
    const QCPRange range = m_analog->axis(QCPAxis::atBottom)->range();
    for (QCPItemText* label : m_faultLabels) {
        // With 0 to 100 s in view, a fault at 70 s is past the 60 s limit and its text runs to the
        // left; one at 50 s keeps its text on the right.
        const bool right = label->position->key() > range.lower + 0.6 * range.size();
        label->setPositionAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    }
}

void CRecorderPlot::AddGap(const GapMark& gap) {
    for (QCPAxisRect* rect : {m_analog, m_lanes}) {
        auto* shade = new QCPItemRect(m_canvas);
        shade->setClipAxisRect(rect);
        shade->topLeft->setAxisRect(rect);
        shade->bottomRight->setAxisRect(rect);
        shade->topLeft->setTypeX(QCPItemPosition::ptPlotCoords);
        shade->bottomRight->setTypeX(QCPItemPosition::ptPlotCoords);
        shade->topLeft->setTypeY(QCPItemPosition::ptAxisRectRatio);
        shade->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
        shade->topLeft->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
        shade->bottomRight->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
        // Ratios 0 and 1 are the top and bottom of the panel, so the shade covers its full height
        // between the two times.
        shade->topLeft->setCoords(Key(gap.fromMs), 0);
        shade->bottomRight->setCoords(Key(gap.toMs), 1);
        shade->setPen(Qt::NoPen);
        shade->setBrush(kGapColour);
    }
    // The lines break across it.
    const double key = Key(gap.fromMs + 1);
    // One millisecond in, so that a sample exactly at the gap's start comes before the break: a
    // gap from 5000 gets its NaN at 5001. Every graph gets the point, including lamps, whose
    // samples are added later.
    for (int i = 0; i < m_canvas->graphCount(); ++i) m_canvas->graph(i)->addData(key, kNaN);
}

void CRecorderPlot::UpdateFloorTicks() {
    m_floorTicks->clear();
    for (const auto& [code, name] : m_floorsSeen) m_floorTicks->addTick(code, name);
    // Without a floor there is no first or last entry to read, and the axis keeps its range.
    if (m_floorsSeen.empty()) return;
    // Half a floor of room at either end: codes 1 to 8 give 0.5 to 8.5, and a single floor still
    // gets a range of width 1.
    m_analog->axis(QCPAxis::atRight)
        ->setRange(m_floorsSeen.begin()->first - 0.5, m_floorsSeen.rbegin()->first + 0.5);
}

void CRecorderPlot::Show(const RecordingData& data, int64_t startWallMs,
                         const std::vector<int>& lamps) {
    // Set before anything is placed, as every key is computed from it.
    m_startWallMs = startWallMs;
    // Deletes the cursor lines along with the fault and gap items, so the label list is emptied
    // and both cursor lines are made anew, hidden until the next SetCursor.
    m_canvas->clearItems();
    m_faultLabels.clear();
    m_cursorAnalog = VerticalLine(m_canvas, m_analog, QPen(kCursorColour, 1));
    m_cursorLanes = VerticalLine(m_canvas, m_lanes, QPen(kCursorColour, 1));
    m_cursorAnalog->setVisible(false);
    m_cursorLanes->setVisible(false);
    m_speed->data()->clear();
    m_floor->data()->clear();
    m_floorsSeen.clear();
    BuildLanes(lamps);
    m_status = m_io = m_faults = m_gaps = 0;
    Extend(data);
}

// Between two calls the data may only grow at its end; entries already counted are not looked at
// again, so a changed or different recording needs Show.
void CRecorderPlot::Extend(const RecordingData& data) {
    // Samples and gaps in time order, so that a gap breaks the lines where
    // it lies.
    size_t gap = m_gaps;
    for (; m_status < data.status.size(); ++m_status) {
        const StatusSample& s = data.status[m_status];
        for (; gap < data.gaps.size() && data.gaps[gap].fromMs < s.timeMs; ++gap)
            AddGap(data.gaps[gap]);
        AddStatus(s);
    }
    for (; gap < data.gaps.size(); ++gap) AddGap(data.gaps[gap]);
    m_gaps = gap;
    // These samples come after the gaps' NaN points, but QCPGraph::addData sorts each point in by
    // its key, so the breaks still lie at the right time.
    for (; m_io < data.io.size(); ++m_io) AddIo(data.io[m_io]);
    for (; m_faults < data.faults.size(); ++m_faults) AddFault(data.faults[m_faults]);
    UpdateFloorTicks();
}

void CRecorderPlot::ShowSpan(int64_t fromMs, int64_t toMs) {
    // Setting the lower axis is enough: its signal moves the upper one, which in turn realigns the
    // fault labels.
    m_lanes->axis(QCPAxis::atBottom)->setRange(Key(fromMs), Key(toMs));
}

int64_t CRecorderPlot::SpanFromMs() const {
    return std::llround(m_lanes->axis(QCPAxis::atBottom)->range().lower * 1000.0) - m_startWallMs;
}

int64_t CRecorderPlot::SpanToMs() const {
    return std::llround(m_lanes->axis(QCPAxis::atBottom)->range().upper * 1000.0) - m_startWallMs;
}

void CRecorderPlot::SetCursor(std::optional<int64_t> timeMs) {
    m_cursorAnalog->setVisible(timeMs.has_value());
    m_cursorLanes->setVisible(timeMs.has_value());
    if (timeMs) {
        PlaceVertical(m_cursorAnalog, Key(*timeMs));
        PlaceVertical(m_cursorLanes, Key(*timeMs));
    }
    // Queued, so that several cursor moves before the event loop runs again cost one repaint.
    m_canvas->replot(QCustomPlot::rpQueuedReplot);
}

CRecorderPlot::~CRecorderPlot() = default;

int CRecorderPlot::GraphCount() const {
    return m_canvas->graphCount();
}

// The count includes the NaN points that gaps add, not just samples. An index out of range gives
// 0, as QCustomPlot returns null for it.
int CRecorderPlot::PointCount(int graph) const {
    QCPGraph* g = m_canvas->graph(graph);
    return g ? g->dataCount() : 0;
}

void CRecorderPlot::Redraw() {
    m_canvas->replot(QCustomPlot::rpQueuedReplot);
}

void CRecorderPlot::RedrawNow() {
    // Paints before returning, unlike Redraw, which leaves it to the event loop.
    m_canvas->replot(QCustomPlot::rpImmediateRefresh);
}

bool CRecorderPlot::SavePng(const QString& path) {
    return m_canvas->savePng(path);
}

QImage CRecorderPlot::Picture(int width, int height) {
    // Renders the plot anew at the size asked for, instead of scaling what is on the screen.
    return m_canvas->toPixmap(width, height).toImage();
}

}  // namespace zevido
