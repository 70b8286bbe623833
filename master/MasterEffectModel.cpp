/*
 * Turns an effect row into a record whose frame text is already expanded into a flat list of frame
 * numbers in play order. A lookup by id goes through the base class reader, which uses parse for
 * the columns, and parse in turn hands the "frames" text to parseFrame.
 */
#include "master/MasterEffectModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/StringUtil.h"
#include "platform/base/Log.h"

namespace tovra {

std::shared_ptr<MasterEffectModel> MasterEffectModel::parse(const Row& row)
{
    std::shared_ptr<MasterEffectModel> record(new MasterEffectModel());
    record->setName(readText(row, "name"));
    record->setFilename(readText(row, "filename"));
    // The sheet size comes from the columns "h" and "v", which map to width and height in that
    // order.
    record->setWidth(readInt(row, "h"));
    record->setHeight(readInt(row, "v"));
    record->setDuration(readFloat(row, "duration"));
    record->setScale(readInt(row, "scale"));
    record->setDiffY(readInt(row, "y"));
    record->setSound(readText(row, "sound"));
    // The mask keeps the low 8 bits instead of clamping, so 256 becomes 0 and -1 becomes 255.
    record->setColor(engine::Rgb(static_cast<std::uint8_t>(readInt(row, "r") & 0xff),
                                 static_cast<std::uint8_t>(readInt(row, "g") & 0xff),
                                 static_cast<std::uint8_t>(readInt(row, "b") & 0xff)));
    record->setFrames(parseFrame(readText(row, "frames")));
    return record;
}

std::shared_ptr<MasterEffectModel> MasterEffectModel::create(int id)
{
    // parse does not read an id, so the record must get it from the id passed here.
    return readRowKeepingId<MasterEffectModel>(MASTER_EFFECT, id);
}

std::vector<int> MasterEffectModel::parseFrame(const std::string& text)
{
    std::vector<int> frames;
    if (text.empty()) {
        return frames;
    }
    for (std::string part : StringUtil::split(text, ',')) {
        if (part.find('-') == std::string::npos) {
            frames.push_back(Converter::toInt(part));
            continue;
        }
        if (const auto open = part.find('['); open != std::string::npos) {
            part.erase(open, 1);
        }
        if (const auto close = part.find(']'); close != std::string::npos) {
            part.erase(close, 1);
        }
        const auto pieces = StringUtil::split(part, '-');
        const long long from = Converter::toInt(pieces[0]);
        const long long to = pieces.size() > 1 ? Converter::toInt(pieces[1]) : from;
        // For "10-8" the step is -1 and the count is (8 - 10) * -1 + 1 = 3, giving 10, 9, 8. The
        // 64-bit type keeps the subtraction from overflowing.
        const long long step = from <= to ? 1 : -1;
        long long count = (to - from) * step + 1;
        if (count > kMaxFrameRange) {
            platform::log(platform::Priority::Warn, "MasterData", "effect frames %s: range cut to %d frames",
                          part.c_str(), kMaxFrameRange);
            count = kMaxFrameRange;
        }
        for (long long i = 0; i < count; ++i) {
            frames.push_back(static_cast<int>(from + i * step));
        }
    }
    return frames;
}

}  // namespace tovra
