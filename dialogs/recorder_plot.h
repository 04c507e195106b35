#pragma once
// The recorder window's plot: analog traces (speed, and the floor as the
// controller reports it: its status carries no position in millimetres) on
// one axis rect, digital lanes (run, fault, door, lock, safety and the I/O
// lamps picked) on the one below, one time axis for both (the clock of the
// day). Fault events are red lines with their code and text, gaps grey
// stretches, the cursor a blue line. Horizontal drag pans, the wheel zooms
// the time axis.
//
// It draws what it is given: a whole recording, or what came since the last
// call (live), in either case times as milliseconds since the recording
// began, placed on the day by the recording's start.
//
// The plot library (QCustomPlot) is this file's alone: its header brings the
// platform's own headers (windows.h and its macros) to whoever includes it.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/recorder/recording_view.h"

class QCPAxisRect;
class QCPAxisTickerText;
class QCPGraph;
class QCPItemStraightLine;
class QCPItemText;
class QCustomPlot;

namespace zevido {

class CRecorderPlot : public QWidget {
    Q_OBJECT
public:
    explicit CRecorderPlot(QWidget* parent = nullptr);
    ~CRecorderPlot() override;

    // Draws `data` from scratch: the recording began at `startWallMs` (ms
    // since 1970); `lamps` index IoLamps() for the lamps that get a lane.
    void Show(const RecordingData& data, int64_t startWallMs, const std::vector<int>& lamps);
    // The board type of the recording shown, whose table names its faults in
    // the interface's language; before Show.
    void SetBoardType(int boardType) { m_boardType = boardType; }
    // Adds what `data` holds past what was shown (the same recording, grown).
    void Extend(const RecordingData& data);
    // The time axis spans fromMs..toMs of the recording.
    void ShowSpan(int64_t fromMs, int64_t toMs);
    // The span the time axis shows, in ms of the recording.
    int64_t SpanFromMs() const;
    int64_t SpanToMs() const;
    // The cursor at `timeMs`; none hides it.
    void SetCursor(std::optional<int64_t> timeMs);
    // Milliseconds of the recording at a pixel's x.
    int64_t TimeAtPixel(double x) const;
    // The traces drawn (speed, floor, the lanes) and the points of one.
    int GraphCount() const;
    int PointCount(int graph) const;
    // Draws again: at the next pass of the event loop, or at once.
    void Redraw();
    void RedrawNow();
    bool SavePng(const QString& path);
    // The plot as a picture of this size, as it would draw there.
    QImage Picture(int width, int height);

signals:
    // The user dragged or zoomed the time axis.
    void SpanChangedByUser();
    // The mouse is over the plot at this time of the recording.
    void Hovered(int64_t timeMs);

private:
    class Canvas;

    double Key(int64_t timeMs) const;
    void BuildLanes(const std::vector<int>& lamps);
    void AddStatus(const StatusSample& sample);
    void AddIo(const IoSample& sample);
    void AddFault(const FaultMark& fault);
    void PlaceFaultLabels();
    void AddGap(const GapMark& gap);
    void UpdateFloorTicks();
    double LaneBase(int lane) const;

    Canvas* m_canvas = nullptr;
    QCPAxisRect* m_analog = nullptr;
    QCPAxisRect* m_lanes = nullptr;
    QCPGraph* m_speed = nullptr;
    QCPGraph* m_floor = nullptr;
    std::vector<QCPGraph*> m_statusLanes;
    std::vector<std::pair<int, QCPGraph*>> m_lampLanes;  // IoLamps() index, graph
    QCPItemStraightLine* m_cursorAnalog = nullptr;
    QCPItemStraightLine* m_cursorLanes = nullptr;
    // Held by their axes.
    QCPAxisTickerText* m_floorTicks = nullptr;
    QCPAxisTickerText* m_laneTicks = nullptr;
    std::map<int, QString> m_floorsSeen;
    // Held by the canvas; each on the side of its line that has room.
    std::vector<QCPItemText*> m_faultLabels;
    int64_t m_startWallMs = 0;
    int m_boardType = 1;
    // What of the recording is drawn.
    size_t m_status = 0, m_io = 0, m_faults = 0, m_gaps = 0;
};

}  // namespace zevido
