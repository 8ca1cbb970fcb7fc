// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/preview/software_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace meshfold::widgets {

namespace {

// Projects the vertices to pixel space, picks which triangles to fill, then has each thread fill
// and colour its own band of rows. The bands share one Frame without locks because each writes
// only its own rows. A pixel first records the id of the element nearest the viewer; its colour is
// looked up afterwards, once per view, so one fill serves all the images. Projection must be
// finished before triangles are chosen, and the choice made before a band starts, since bands read
// both.
constexpr unsigned kMostThreads = 8;
constexpr std::uint32_t kLineId = 0x80000000u;   // set on the pixels of line elements
// Triangle ids must stay below this bit, or runOf() would take them for points.
constexpr std::uint32_t kPointId = 0x40000000u;  // and on those of point elements
constexpr int kPointHalf = 1;                    // a point is drawn 3 pixels square
constexpr int kAmbient = 60;                     // of 255: faces turned away stay visible
// Pixels a drawing may test, about 20 ms of filling: a surface, whose faces cover the view a
// few times over, stays far below it at any zoom.
constexpr double kFillBudget = 16e6;

// A pixel coordinate of any float, held where it can do no harm.
int pixel(float value) {
    // Converting a float outside the range of int is undefined, hence the limits before the cast.
    // At -2 even the square of a point, reaching one pixel further, stays off the view.
    if (!(value >= -2.0f)) return -2;  // NaN too
    return static_cast<int>(std::min(value, 1.0e7f));
}

struct ScreenPoint {
    float x, y, z;  // pixels; z grows towards the viewer, in pixel units
};

// The pixels of one drawing, shared by the bands that fill them.
struct Frame {
    int width = 0;
    int height = 0;
    // The triangles drawn: all of them in file order, or, where together they would cover the
    // view far too many times over, an even share taken `stride` apart.
    std::size_t drawn = 0;
    std::size_t stride = 1;
    std::vector<std::uint32_t> id;  // 0: background; else triangle + 1, or kLineId | segment
    // Greater is nearer, and an element must be strictly nearer to replace what a pixel holds.
    std::vector<float> depth;
    std::vector<std::uint8_t> shade;
};

// Writes screen[first] up to, but not including, screen[end], so threads can share the vector as
// long as their ranges do not overlap. Each vertex is taken relative to the fit's centre, turned
// about the vertical axis, then tipped about the horizontal one.
void project(const PreparedModel& prepared, const Camera& camera, QSize size,
             std::vector<ScreenPoint>& screen, std::size_t first, std::size_t end) {
    const std::vector<float>& p = prepared.model.positions;
    const ModelFit& fit = prepared.fit;
    const float ct = std::cos(camera.turn), st = std::sin(camera.turn);
    const float cp = std::cos(camera.tip), sp = std::sin(camera.tip);
    // At zoom 1 the fit's radius spans 0.48 of the shorter side: in a view of 400 by 300 that is
    // 144 pixels from the middle, which leaves a small margin.
    const float scale = camera.zoom * 0.48f *
                        static_cast<float>(std::min(size.width(), size.height())) / fit.radius;
    const float cx = static_cast<float>(size.width()) / 2,
                cy = static_cast<float>(size.height()) / 2;
    for (std::size_t v = first; v < end; ++v) {
        const float x0 = p[3 * v] - fit.centre[0], y0 = p[3 * v + 1] - fit.centre[1],
                    z0 = p[3 * v + 2] - fit.centre[2];
        const float x1 = ct * x0 + st * z0, z1 = ct * z0 - st * x0;
        const float y2 = cp * y0 - sp * z1, z2 = sp * y0 + cp * z1;
        // Model y points up and pixel rows count down, hence the minus. Depth takes the same
        // scale, so the normals worked out in shadeOf() are not distorted.
        screen[v] = {cx + x1 * scale, cy - y2 * scale, z2 * scale};
    }
}

// Flat shading by one light above, left of and behind the viewer; both sides of a face lit.
std::uint8_t shadeOf(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c) {
    const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Negated so that a NaN length ends here too, along with a face that has no area and so no
    // normal to divide by.
    if (!(length > 0)) return kAmbient;
    constexpr float kLightX = -0.40f, kLightY = -0.55f,
                    kLightZ = 0.73f;  // unit length; y points down
    // The absolute value makes the winding of the corners irrelevant.
    const float lit = std::fabs(nx * kLightX + ny * kLightY + nz * kLightZ) / length;
    // Results run from 60 to 255: half lit gives 60 + 97.5, cut to 157. They are never 0, which
    // fillTriangle() relies on.
    return static_cast<std::uint8_t>(kAmbient + (255 - kAmbient) * std::min(lit, 1.0f));
}

// Twice the signed area of the triangle a, b, (x, y): the sign tells on which side of the line a-b
// the point lies, and 0 means on it.
float edge(const ScreenPoint& a, const ScreenPoint& b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

void fillTriangle(Frame& frame, int top, int bottom, const ScreenPoint& a, const ScreenPoint& b,
                  const ScreenPoint& c, std::uint32_t id) {
    const float area = edge(a, b, c.x, c.y);
    if (!(std::fabs(area) > 1e-12f)) return;
    // Rows are held to the band and columns to the view, so the loops below need no further bounds
    // checks and never touch another thread's pixels.
    const int y0 = std::max(top, pixel(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(bottom - 1, pixel(std::ceil(std::max({a.y, b.y, c.y}))));
    const int x0 = std::max(0, pixel(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(frame.width - 1, pixel(std::ceil(std::max({a.x, b.x, c.x}))));
    if (y0 > y1 || x0 > x1) return;
    // The area keeps its sign here, so the weights come out positive inside the triangle whichever
    // way its corners wind.
    const float inverse = 1.0f / area;
    // The corner weights and the depth move by a fixed step from pixel to pixel along a row.
    const float w0dx = -(c.y - b.y) * inverse, w1dx = -(a.y - c.y) * inverse;
    const float zdx = w0dx * a.z + w1dx * b.z - (w0dx + w1dx) * c.z;
    // 0 means not worked out yet: the shade is computed at the first pixel that shows, so a face
    // hidden throughout the band costs no square root.
    std::uint8_t shade = 0;
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f, px = static_cast<float>(x0) + 0.5f;
        // Weights start afresh on each row, at the pixel's centre, so rounding from the steps does
        // not build up down the face.
        float w0 = edge(b, c, px, py) * inverse, w1 = edge(c, a, px, py) * inverse;
        float z = w0 * a.z + w1 * b.z + (1.0f - w0 - w1) * c.z;
        const std::size_t row = static_cast<std::size_t>(y) * frame.width;
        for (int x = x0; x <= x1; ++x, w0 += w0dx, w1 += w1dx, z += zdx) {
            // Pixels exactly on an edge count as inside, so faces sharing an edge leave no gap
            // along it.
            if (w0 < 0 || w1 < 0 || w0 + w1 > 1.0f) continue;
            const std::size_t at = row + x;
            if (z <= frame.depth[at]) continue;
            if (shade == 0) shade = shadeOf(a, b, c);
            frame.depth[at] = z;
            frame.id[at] = id;
            frame.shade[at] = shade;
        }
    }
}

void drawSegment(Frame& frame, int top, int bottom, const ScreenPoint& a, const ScreenPoint& b,
                 std::uint32_t id, float bias) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float span = std::max(std::fabs(dx), std::fabs(dy));
    if (!std::isfinite(span)) return;
    // One step more than the whole pixels along the longer axis, so up to the cap no step exceeds
    // a pixel: a span of 10.4 takes 11. A span of 0 still takes one, which keeps the division
    // below valid.
    const int steps = static_cast<int>(std::min(span, 1e5f)) + 1;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const int x = pixel(a.x + dx * t), y = pixel(a.y + dy * t);
        // Each band walks the whole line and keeps the pixels in its own rows.
        if (x < 0 || x >= frame.width || y < top || y >= bottom) continue;
        const float z = a.z + (b.z - a.z) * t + bias;
        const std::size_t at = static_cast<std::size_t>(y) * frame.width + x;
        if (z <= frame.depth[at]) continue;
        frame.depth[at] = z;
        frame.id[at] = id;
        frame.shade[at] = 255;
    }
}

void drawPoint(Frame& frame, int top, int bottom, const ScreenPoint& p, std::uint32_t id,
               float bias) {
    const int cx = pixel(p.x), cy = pixel(p.y);
    for (int y = std::max(top, cy - kPointHalf); y <= std::min(bottom - 1, cy + kPointHalf); ++y)
        for (int x = std::max(0, cx - kPointHalf); x <= std::min(frame.width - 1, cx + kPointHalf);
             ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * frame.width + x;
            if (p.z + bias <= frame.depth[at]) continue;
            frame.depth[at] = p.z + bias;
            frame.id[at] = id;
            frame.shade[at] = 255;
        }
}

void drawBand(const PreparedModel& prepared, const std::vector<ScreenPoint>& screen, Frame& frame,
              int top, int bottom) {
    const preview::PreviewModel& model = prepared.model;
    const std::size_t count = model.triangleCount();
    // A stride that shares no factor with the count meets no triangle twice: 10 triangles at
    // stride 3 go 0, 3, 6, 9, 2. Every band walks the same sequence, so a face crossing bands is
    // drawn in all of them or in none. With no triangles the modulo is never reached.
    for (std::size_t k = 0, i = 0; k < frame.drawn; ++k, i = (i + frame.stride) % count) {
        const std::uint32_t* t = model.triangles.data() + 3 * i;
        const ScreenPoint& a = screen[t[0]];
        const ScreenPoint& b = screen[t[1]];
        const ScreenPoint& c = screen[t[2]];
        if (std::max({a.y, b.y, c.y}) < static_cast<float>(top) ||
            std::min({a.y, b.y, c.y}) >= static_cast<float>(bottom))
            continue;
        fillTriangle(frame, top, bottom, a, b, c, static_cast<std::uint32_t>(i + 1));
    }
    // In pixels, as depth is: 4 in a view 400 wide.
    const float bias = 0.01f * static_cast<float>(frame.width);  // lines win over their faces
    for (std::size_t i = 0; i < model.segmentCount(); ++i)
        drawSegment(frame, top, bottom, screen[model.segments[2 * i]],
                    screen[model.segments[2 * i + 1]], kLineId | static_cast<std::uint32_t>(i),
                    bias);
    for (std::size_t i = 0; i < model.points.size(); ++i)
        drawPoint(frame, top, bottom, screen[model.points[i]],
                  kPointId | static_cast<std::uint32_t>(i), bias);
}

// The stretch a drawn pixel's element lies in.
std::uint32_t runOf(const preview::PreviewModel& model, std::uint32_t id) {
    // The id must not be 0: id - 1 would wrap around. colourBand() handles background pixels
    // before it asks.
    if (id & kLineId) return model.segmentRun[id & ~kLineId];
    if (id & kPointId) return model.pointRun[id & ~kPointId];
    return model.triangleRun[id - 1];
}

QRgb shaded(QRgb colour, std::uint8_t shade) {
    const auto channel = [shade](int value) { return value * shade / 255; };
    return qRgb(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)));
}

void colourBand(const PreparedModel& prepared, const Frame& frame, int top, int bottom,
                std::array<QImage, preview::kViews>& images,
                const std::array<uchar*, preview::kViews>& bits) {
    const preview::PreviewModel& model = prepared.model;
    for (std::size_t view = 0; view < preview::kViews; ++view) {
        const std::vector<QRgb>& colours = prepared.runColour[view];
        for (int y = top; y < bottom; ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits[view] + y * images[view].bytesPerLine());
            for (int x = 0; x < frame.width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * frame.width + x;
                const std::uint32_t id = frame.id[at];
                if (id == 0) {
                    row[x] = kBackground;
                    continue;
                }
                row[x] = shaded(colours[runOf(model, id)], frame.shade[at]);
            }
        }
    }
}

// Runs work(0) .. work(count - 1), each on a thread of its own but the first.
template <typename Work>
void onThreads(unsigned count, const Work& work) {
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < count; ++i) {
        // Starting a thread can fail when the system has none to spare; that share is then done
        // here, so each index still runs exactly once.
        try {
            workers.emplace_back(work, i);
        } catch (const std::system_error&) {
            work(i);
        }
    }
    work(0);
    // Returning only after every join lets the callers capture locals by reference, and lets the
    // next pass read what this one wrote.
    for (std::thread& worker : workers) worker.join();
}

// The pixels the triangles' boxes cover within the view, the work of filling them, judged from
// an even sample of them.
double coverOf(const PreparedModel& prepared, const std::vector<ScreenPoint>& screen,
               const Frame& frame) {
    const std::vector<std::uint32_t>& t = prepared.model.triangles;
    const float width = static_cast<float>(frame.width), height = static_cast<float>(frame.height);
    constexpr std::size_t kEvery = 8;
    double cover = 0;
    // Three indices make a triangle, so this looks at triangles 0, 8, 16 and so on.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3 * kEvery) {
        const ScreenPoint& a = screen[t[i]];
        const ScreenPoint& b = screen[t[i + 1]];
        const ScreenPoint& c = screen[t[i + 2]];
        const float x0 = std::max(0.0f, std::min({a.x, b.x, c.x}));
        const float x1 = std::min(width, std::max({a.x, b.x, c.x}));
        const float y0 = std::max(0.0f, std::min({a.y, b.y, c.y}));
        const float y1 = std::min(height, std::max({a.y, b.y, c.y}));
        if (x1 > x0 && y1 > y0) cover += double{x1 - x0 + 1} * double{y1 - y0 + 1};
    }
    // Each sampled box stands for eight: 1000 triangles are judged from 125.
    return cover * kEvery;
}

std::size_t strideFor(std::size_t count) {
    std::size_t stride = 7919;  // a prime: any count it does not divide, it steps through whole
    while (count % stride == 0) stride += 2;
    // Reducing by the count leaves the sequence in drawBand() unchanged, as that wraps anyway: 10
    // triangles get stride 9. A single triangle gets 0, which is fine for a walk of one.
    return stride % count;
}

void chooseTriangles(const PreparedModel& prepared, const std::vector<ScreenPoint>& screen,
                     Frame& frame) {
    const std::size_t count = prepared.model.triangleCount();
    frame.drawn = count;
    if (count == 0) return;
    const double cover = coverOf(prepared, screen, frame);
    if (cover <= kFillBudget) return;
    // The share shrinks as the cover exceeds the budget: 1000 triangles covering 64 million pixels
    // are cut to 250. At least one is kept.
    frame.drawn = std::max<std::size_t>(
        1, static_cast<std::size_t>(static_cast<double>(count) * (kFillBudget / cover)));
    frame.stride = strideFor(count);
}

}  // namespace

std::array<QImage, preview::kViews> renderViews(const PreparedModel& prepared, const Camera& camera,
                                                QSize size, unsigned threads,
                                                std::size_t* drawnTriangles) {
    // An empty size becomes one pixel, so the images are valid and the thread count below, held to
    // the height, cannot reach 0 as a divisor.
    size = size.expandedTo(QSize(1, 1));
    std::array<QImage, preview::kViews> images;
    std::array<uchar*, preview::kViews> bits{};
    for (std::size_t view = 0; view < preview::kViews; ++view) {
        images[view] = QImage(size, QImage::Format_RGB32);
        // Taken before the threads start: the non-const bits() may detach an image, so the bands
        // get plain pointers.
        bits[view] = images[view].bits();
    }
    Frame frame;
    frame.width = size.width();
    frame.height = size.height();
    const std::size_t pixels = static_cast<std::size_t>(frame.width) * frame.height;
    frame.id.assign(pixels, 0);
    frame.depth.assign(pixels, std::numeric_limits<float>::lowest());
    frame.shade.assign(pixels, 0);
    // hardware_concurrency() may answer 0 when it cannot tell. A count given by the caller is
    // limited only by the number of rows.
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    threads = std::min<unsigned>(threads, static_cast<unsigned>(frame.height));
    std::vector<ScreenPoint> screen(prepared.model.positions.size() / 3);
    onThreads(threads, [&](unsigned i) {
        // Each range starts where the one before ends: 10 vertices on 4 threads split at 2, 5 and
        // 7. The rows below are divided alike.
        project(prepared, camera, size, screen, screen.size() * i / threads,
                screen.size() * (i + 1) / threads);
    });
    chooseTriangles(prepared, screen, frame);
    if (drawnTriangles) *drawnTriangles = frame.drawn;
    onThreads(threads, [&](unsigned i) {
        const int top = static_cast<int>(frame.height * i / threads);
        const int bottom = static_cast<int>(frame.height * (i + 1) / threads);
        drawBand(prepared, screen, frame, top, bottom);
        // A band reads only rows it has just filled, so it need not wait for the others.
        colourBand(prepared, frame, top, bottom, images, bits);
    });
    return images;
}

}  // namespace meshfold::widgets
