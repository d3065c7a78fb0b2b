/*
 * Reads and writes lists of card objects as a tagged byte stream: a list tag, one record per
 * object, then an end tag. Saving a design, writing a selection or a single object, and cloning
 * all build their bytes with WriteStream. Loading, pasting and cloning go through ReadStream,
 * which creates each object from the class registry, adds it to the design, and calls Loaded only
 * after the whole list has been read. PasteOffset is state shared between calls: PasteFromFile
 * sets it around LoadFromFile so that ReadStream shifts each object, and it clears the flag again
 * whether the load returns or throws.
 */
#include "core/TGLabelObjectFiler.h"

#include "core/EDesignStreamError.h"
#include "core/TClassRegistry.h"
#include "core/TDesign.h"
#include "core/TDesignStreamReader.h"
#include "core/TDesignStreamWriter.h"
#include "core/TGGraphicControl.h"
#include "platform/BoundedRead.h"
#include "platform/EQuandrelError.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Far above any real design; a larger file is refused before it is read.
constexpr qint64 MaxDesignFileSize = qint64(256) * 1024 * 1024;

// Reads the whole file into memory or throws EDesignStreamError with an offset: 0 when the file
// cannot be opened or is too large, and the number of bytes read when a read error occurs.
QByteArray ReadWholeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EDesignStreamError(QStringLiteral("cannot open the file (%1)").arg(file.errorString()), 0);
    // The size is checked on what is really read, which stops one byte past
    // the limit: a device such as /dev/zero reports no size and never ends.
    QByteArray data = BoundedRead::ReadAtMost(file, MaxDesignFileSize + 1);
    // For example, a 300 MB file yields 256 MiB + 1 bytes here, which exceeds the limit, so it is
    // refused without the rest being read.
    if (data.size() > MaxDesignFileSize)
        throw EDesignStreamError(QStringLiteral("the file is too large for a design (more than %1 bytes)").arg(MaxDesignFileSize), 0);
    if (file.error() != QFileDevice::NoError)
        throw EDesignStreamError(QStringLiteral("cannot read the file (%1)").arg(file.errorString()), data.size());
    return data;
}

// Reads one record: its head gives the class name and the stored name, and its properties are then
// read into a new object. The object is left marked as loading, so its setters report no change;
// the caller clears that flag.
std::unique_ptr<TGGraphicControl> ReadRecord(TDesignStreamReader &reader, const TClassRegistry &classes,
                                             const TDesign &design)
{
    const TDesignStreamReader::TRecordHead head = reader.ReadRecordHead();
    std::unique_ptr<TGGraphicControl> object = classes.Create(head.ClassName);
    // An unknown class is reported at the offset where its name stood in the stream.
    if (!object)
        reader.Fail(QStringLiteral("unknown class \"%1\"").arg(Windows1252::decode(head.ClassName)),
                    head.ClassNameOffset);
    // The stored name is kept only when every "Component" + N is taken.
    const QString storedName = Windows1252::decode(head.StoredName);
    const QString unique = design.UniqueComponentName();
    object->SetName(unique.isEmpty() ? storedName : unique);
    // The name from the stream is kept in StoredName even when the object was given a fresh one.
    object->SetStoredName(storedName);
    object->SetLoading(true);
    reader.ReadProperties(*object);
    return object;
}

} // namespace

// Writes the objects in the given order. The reservation is only an estimate (64 bytes plus 160
// per object, so 1664 bytes for ten objects); the buffer grows past it as needed.
QByteArray TGLabelObjectFiler::WriteStream(const std::vector<const TGGraphicControl *> &objects)
{
    QByteArray data;
    data.reserve(64 + qsizetype(objects.size()) * 160);
    TDesignStreamWriter writer(data);
    writer.WriteTag(tagList);
    for (const TGGraphicControl *object : objects)
        writer.WriteObject(*object);
    writer.WriteTag(tagEnd);
    return data;
}

// Each object is added to the design as soon as it has been read, so after a throw the objects
// already added stay in the design. Their loading flag is cleared before the rethrow so that they
// report changes again. Loaded runs only on success, after every flag is cleared, so each Loaded
// call sees the whole batch in place.
std::vector<TGGraphicControl *> TGLabelObjectFiler::ReadStream(QByteArrayView data, TDesign &design) const
{
    TDesignStreamReader reader(data);
    std::vector<TGGraphicControl *> read;
    const auto finishLoading = [&read] {
        for (TGGraphicControl *object : read)
            object->SetLoading(false);
    };
    try {
        reader.ExpectTag(tagList, "the start of the object list");
        while (reader.PeekByte() != tagEnd) {
            std::unique_ptr<TGGraphicControl> object = ReadRecord(reader, FClasses, design);
            // The object is still loading at this point, so these moves do not report
            // BoundsChanged. For example, Left 40 and Top 20 become 55 and 35.
            if (PasteOffset) {
                object->SetTop(object->Top() + 15);
                object->SetLeft(object->Left() + 15);
            }
            read.push_back(design.Add(std::move(object)));
        }
        reader.ExpectTag(tagEnd, "the end of the object list");
    } catch (...) {
        finishLoading();
        throw;
    }
    finishLoading();
    for (TGGraphicControl *object : read)
        object->Loaded();
    return read;
}

// QSaveFile writes to a temporary file and replaces the target only on commit. A failed open, a
// short write or a failed commit throws with the file's error text.
void TGLabelObjectFiler::WriteFile(const QString &fileName, const QByteArray &data)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw EQuandrelError(QStringLiteral("Unable to write %1: %2").arg(fileName, file.errorString()));
}

// Saves every object in the design, in the design's order.
void TGLabelObjectFiler::SaveToFile(const TDesign &design, const QString &fileName) const
{
    std::vector<const TGGraphicControl *> objects;
    objects.reserve(size_t(design.Count()));
    for (int i = 0; i < design.Count(); ++i)
        objects.push_back(design.At(i));
    WriteFile(fileName, WriteStream(objects));
}

void TGLabelObjectFiler::WriteSelection(const std::vector<const TGGraphicControl *> &objects,
                                        const QString &fileName) const
{
    // An empty selection writes nothing, so any existing file is left as it was.
    if (!objects.empty())
        WriteFile(fileName, WriteStream(objects));
}

void TGLabelObjectFiler::WriteObject(const TGGraphicControl &object, const QString &fileName) const
{
    WriteFile(fileName, WriteStream({&object}));
}

std::vector<TGGraphicControl *> TGLabelObjectFiler::LoadFromFile(TDesign &design, const QString &fileName)
{
    // A missing file yields an empty list instead of an error; any other failure throws from
    // ReadWholeFile or from the reader.
    if (!QFileInfo::exists(fileName))
        return {};
    return ReadStream(ReadWholeFile(fileName), design);
}

std::vector<TGGraphicControl *> TGLabelObjectFiler::PasteFromFile(TDesign &design, const QString &fileName)
{
    // The flag is reset on both paths so that a failed paste does not offset a later load.
    PasteOffset = true;
    try {
        std::vector<TGGraphicControl *> read = LoadFromFile(design, fileName);
        PasteOffset = false;
        return read;
    } catch (...) {
        PasteOffset = false;
        throw;
    }
}

// Clones the object by writing it and reading the stream back into the design through a separate
// filer that shares the class registry, so this filer's PasteOffset does not apply. The clone gets
// a fresh name as any read object does, and Loaded runs on it. Returns null if no object was read.
TGGraphicControl *TGLabelObjectFiler::CloneObject(const TGGraphicControl &object, TDesign &design) const
{
    TGLabelObjectFiler reader(FClasses);
    const std::vector<TGGraphicControl *> read = reader.ReadStream(WriteStream({&object}), design);
    return read.empty() ? nullptr : read.front();
}
