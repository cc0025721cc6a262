/*
 * Breaks a text into lines, places each line in the graphic's rectangle and adds the lines to the
 * draw list. AddDrawCommands calls LayOutLinesOn, which gets the broken and measured lines from
 * Measure and then works out their boxes. Measure keeps its last result in a single mutable entry,
 * so repeated calls with the same inputs skip the font work. Positions are not part of that entry
 * and are computed on each call, so moving or realigning a text needs no new measuring.
 */
#include "platform/ui/UIText.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/TextMetrics.h"

namespace engine {

namespace {

struct AlignmentName {
    const char* name;
    TextAlignment value;
};
using H = TextAlignment::Horizontal;
using V = TextAlignment::Vertical;
constexpr AlignmentName kAlignments[] = {
    {"upperLeft", {H::Left, V::Upper}},       {"upperCenter", {H::Center, V::Upper}},
    {"upperRight", {H::Right, V::Upper}},     {"middleLeft", {H::Left, V::Middle}},
    {"middleCenter", {H::Center, V::Middle}}, {"middleRight", {H::Right, V::Middle}},
    {"lowerLeft", {H::Left, V::Lower}},       {"lowerCenter", {H::Center, V::Lower}},
    {"lowerRight", {H::Right, V::Lower}},
};

// Byte length of the UTF-8 character starting at `at`, which must be inside the string, judged by
// its lead byte: 0xC3 >> 5 is 6, so two bytes. A byte that is no valid lead counts as one, so the
// caller always advances.
size_t CodePointLength(std::string_view s, size_t at) {
    const auto c = static_cast<unsigned char>(s[at]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A character cut off by the end of the string is shortened to the bytes that are left.
    return std::min(n, s.size() - at);
}

// Greedy line filling: words joined by single spaces while they fit; a word
// wider than the line on its own is cut between characters.
void WrapParagraph(std::string_view paragraph, float maxWidth, float pixelSize, const TextMetrics& metrics,
                   std::vector<std::string>& out) {
    std::string line;
    auto fits = [&](const std::string& s) { return metrics.LineWidth(s, pixelSize) <= maxWidth; };
    size_t i = 0;
    bool any = false;
    // The last word ends at size(), which sets i to size() + 1 and ends the loop.
    while (i <= paragraph.size()) {
        size_t end = paragraph.find(' ', i);
        if (end == std::string_view::npos) end = paragraph.size();
        std::string word(paragraph.substr(i, end - i));
        i = end + 1;
        if (word.empty() && end < paragraph.size()) continue;  // runs of spaces
        std::string joined = line.empty() ? word : line + " " + word;
        if (fits(joined)) {
            line = std::move(joined);
        } else {
            // The finished line goes out first, so the word that did not fit starts on a new one.
            // The clear that follows matters because a moved-from string has no specified content.
            if (!line.empty()) out.push_back(std::move(line));
            line.clear();
            // Cut the word itself where it is too wide alone.
            size_t at = 0;
            // A word that fits on its own line passes through here uncut. The tail of a cut word
            // stays in `line`, so the next word can still join it.
            while (at < word.size()) {
                size_t n = CodePointLength(word, at);
                std::string candidate = line + word.substr(at, n);
                // An empty line takes its first character even if that is wider than maxWidth.
                // Without this test the `continue`, which leaves `at` unchanged, would repeat
                // forever in a very narrow rectangle.
                if (!line.empty() && !fits(candidate)) {
                    out.push_back(std::move(line));
                    line.clear();
                    continue;
                }
                line = std::move(candidate);
                at += n;
            }
        }
        any = true;
    }
    if (!line.empty() || !any) out.push_back(std::move(line));
}

}  // namespace

// Resolves the name while loading and returns a setter that holds its own copy of the value. Names
// must match exactly; an unknown name and a value that is not a string both end in the same error
// and a null setter.
Setter TextAlignment::ParseFrom(const Json& v, LoadContext& c, const std::string& path) {
    if (v.is_string()) {
        const std::string& name = v.get_ref<const std::string&>();
        for (const AlignmentName& a : kAlignments)
            if (name == a.name)
                return [value = a.value](void* field, BuildContext&) { *static_cast<TextAlignment*>(field) = value; };
    }
    // The list is built from kAlignments, so a name added there appears in the message too.
    std::string expected = "one of";
    for (const AlignmentName& a : kAlignments) expected += std::string(" \"") + a.name + "\"";
    c.Error(path, "expected " + expected + ", found " + codec::Describe(v));
    return nullptr;
}

// Only the vertical scale affects the font, so stretching an object sideways widens the wrapping
// width but not the letters. At font size 28 and scale 1, a 1080 × 1920 screen gives 28 × 2 = 56
// pixels.
float UIText::PixelSize() const { return fontSize * PixelsPerPoint(GetWorld()) * std::abs(Owner().LossyScale().y); }

float UIText::PixelSizeOn(float surfaceWidth, float surfaceHeight) const {
    return fontSize * PixelsPerPoint(surfaceWidth, surfaceHeight) * std::abs(Owner().LossyScale().y);
}

std::vector<UITextLine> UIText::LayOutLines() const {
    const Screen& screen = Screen::Of(GetWorld());
    return LayOutLinesOn(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
}

void UIText::AddDrawCommands(DrawList& list) const {
    if (!IsDrawn() || text.empty()) return;
    const float w = static_cast<float>(list.Width()), h = static_cast<float>(list.Height());
    const UIRect rect = RectOn(w, h);
    const float px = PixelSizeOn(w, h);
    const HorizontalAlign align = alignment.horizontal == H::Left    ? HorizontalAlign::Left
                                  : alignment.horizontal == H::Right ? HorizontalAlign::Right
                                                                     : HorizontalAlign::Center;
    for (const UITextLine& line : LayOutLinesOn(w, h)) {
        // The layout has already given an empty line its height, so skipping it does not move the
        // others.
        if (line.text.empty()) continue;
        // Only the vertical place comes from the line's box. The measured width is left out, since
        // the draw list aligns the text itself.
        const UIRect across{rect.x, line.box.y, rect.width, line.box.height};
        list.AddText(line.text, px, DrawnColor(), ToPixelRect(across, h), align, false, sortingOrder);
    }
}

// The returned reference points into measured_ and is overwritten by the next call with other
// inputs. There is one entry, so alternating between two surface sizes with different pixel sizes
// measures anew each time.
const UIText::MeasuredLines& UIText::Measure(const TextMetrics& metrics, float pixelSize, float rectWidth) const {
    MeasuredLines& m = measured_;
    // Without wrapping the width has no effect on the lines, so a fixed -1 keeps a resized
    // rectangle from discarding the entry.
    const float wrapWidth = wrap ? rectWidth : -1;
    if (m.metrics == metrics.Serial() && m.pixelSize == pixelSize && m.wrapWidth == wrapWidth && m.wrap == wrap &&
        m.text == text)
        return m;
    m.metrics = metrics.Serial();
    m.text = text;
    m.pixelSize = pixelSize;
    m.wrapWidth = wrapWidth;
    m.wrap = wrap;
    m.lines.clear();
    std::string_view all(text);
    size_t start = 0;
    while (true) {
        size_t end = all.find('\n', start);
        // After a trailing "\n" start equals the text's size, which substr accepts, giving an
        // empty last paragraph.
        std::string_view paragraph = all.substr(start, end == std::string_view::npos ? end : end - start);
        if (wrap)
            WrapParagraph(paragraph, rectWidth, pixelSize, metrics, m.lines);
        else
            m.lines.emplace_back(paragraph);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Without wrapping, an empty text would otherwise count as one empty line.
    if (text.empty()) m.lines.clear();
    m.widths.clear();
    for (const std::string& line : m.lines) m.widths.push_back(metrics.LineWidth(line, pixelSize));
    m.lineHeight = metrics.LineHeight(pixelSize);
    return m;
}

std::vector<UITextLine> UIText::LayOutLinesOn(float surfaceWidth, float surfaceHeight) const {
    const UIRect rect = RectOn(surfaceWidth, surfaceHeight);
    const MeasuredLines& m = Measure(TextMetrics::Of(GetWorld()), PixelSizeOn(surfaceWidth, surfaceHeight), rect.width);

    const float lineHeight = m.lineHeight;
    const float total = lineHeight * static_cast<float>(m.lines.size());
    float top = rect.Top();
    // Centres the block of lines: with y 100, height 200 and two lines of 40, top is 100 + (200 +
    // 80) / 2 = 240, and the boxes start at 200 and 160. A block taller than the rectangle sticks
    // out equally above and below.
    if (alignment.vertical == V::Middle) top = rect.y + (rect.height + total) / 2;
    if (alignment.vertical == V::Lower) top = rect.y + total;

    std::vector<UITextLine> out;
    out.reserve(m.lines.size());
    for (size_t i = 0; i < m.lines.size(); ++i) {
        UITextLine line;
        line.box.width = m.widths[i];
        line.box.height = lineHeight;
        // Boxes are stored by their bottom edge, hence i + 1: the first line hangs below `top` by
        // its full height.
        line.box.y = top - lineHeight * static_cast<float>(i + 1);
        line.box.x = rect.x;
        if (alignment.horizontal == H::Center) line.box.x = rect.x + (rect.width - line.box.width) / 2;
        if (alignment.horizontal == H::Right) line.box.x = rect.Right() - line.box.width;
        line.text = m.lines[i];
        out.push_back(std::move(line));
    }
    return out;
}

void UIText::Register(TypeRegistry& registry) {
    registry.Component<UIText>("UIText")
        .Base<UIGraphic>()
        .Field("text", &UIText::text)
        .Field("fontSize", &UIText::fontSize)
        .Field("alignment", &UIText::alignment)
        .Field("wrap", &UIText::wrap)
        .Operation("SetText", &UIText::SetText);
}

}  // namespace engine
