#pragma once
// tovra::MasterEffectModel: an animated visual effect ("effect"): its image sheet, frames in play
// order, size, duration, scale, tint and sound.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Types.h"
#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterEffectModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterEffectModel> parse(const Row& row);
    // The row of the id; the record keeps the given id even without a row.
    static std::shared_ptr<MasterEffectModel> create(int id);
    // "1-3,7,[10-8]" gives 1, 2, 3, 7, 10, 9, 8: ranges run either way, brackets are ignored.
    // A range longer than kMaxFrameRange frames is cut there (a data error).
    static std::vector<int> parseFrame(const std::string& text);
    static constexpr int kMaxFrameRange = 4096;

    virtual ~MasterEffectModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& value) { m_name = value; }
    virtual std::string getFilename() const { return m_filename; }
    virtual void setFilename(const std::string& value) { m_filename = value; }
    virtual int getWidth() const { return m_width; }
    virtual void setWidth(int value) { m_width = value; }
    virtual int getHeight() const { return m_height; }
    virtual void setHeight(int value) { m_height = value; }
    virtual float getDuration() const { return m_duration; }
    virtual void setDuration(float value) { m_duration = value; }
    virtual int getScale() const { return m_scale; }
    virtual void setScale(int value) { m_scale = value; }
    virtual int getDiffY() const { return m_diffY; }
    virtual void setDiffY(int value) { m_diffY = value; }
    virtual engine::Rgb getColor() const { return m_color; }
    virtual void setColor(engine::Rgb value) { m_color = value; }
    virtual std::vector<int> getFrames() const { return m_frames; }
    virtual void setFrames(const std::vector<int>& value) { m_frames = value; }
    virtual std::string getSound() const { return m_sound; }
    virtual void setSound(const std::string& value) { m_sound = value; }

protected:
    MasterEffectModel() = default;

private:
    int m_id = 0;
    std::string m_name;
    std::string m_filename;
    int m_width = 0;
    int m_height = 0;
    float m_duration = 0.0f;
    int m_scale = 0;
    int m_diffY = 0;
    engine::Rgb m_color{0, 0, 0};
    std::vector<int> m_frames;
    std::string m_sound;
};

}  // namespace tovra
