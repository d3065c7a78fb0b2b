/*
 * Decodes the binary design stream into objects through their property tables. ReadRecordHead
 * checks the signature, skips an optional prefix and returns the class and stored name.
 * ReadProperties then reads tagged entries, assigning each one through the property info its path
 * names, until two end tags close the record. ReadValue matches each value's tag against the
 * property's type and hands ordinal kinds on to ReadOrdinal for lookup and range checks. Every
 * read goes through Take or PeekByte, which check the bytes left, and every fault raises
 * EDesignStreamError with the offset where the fault starts.
 */
#include "core/TDesignStreamReader.h"

#include "core/EDesignStreamError.h"
#include "core/Enumerations.h"
#include "core/TPersistent.h"
#include "platform/ExtendedFloat.h"
#include "platform/TColor.h"
#include "platform/TCursor.h"
#include "platform/Windows1252.h"

#include <QtEndian>

namespace {

bool IsIntegerTag(quint8 tag)
{
    return tag == tagInt8 || tag == tagInt16 || tag == tagInt32;
}

bool IsStringTag(quint8 tag)
{
    return tag == tagString || tag == tagLongString || tag == tagWideString || tag == tagUtf8String;
}

// Names and identifiers in messages are decoded as Windows-1252 and put in double quotes, so an
// empty or space-padded name stays visible.
QString Quoted(const QByteArray &text)
{
    return QLatin1Char('"') + Windows1252::decode(text) + QLatin1Char('"');
}

} // namespace

void TDesignStreamReader::Fail(const QString &reason, qint64 offset) const
{
    throw EDesignStreamError(reason, offset);
}

void TDesignStreamReader::FailWrongKind(const QByteArray &path, quint8 tag, qint64 offset) const
{
    Fail(QStringLiteral("wrong value kind (tag %1) for property %2").arg(tag).arg(Quoted(path)), offset);
}

QByteArrayView TDesignStreamReader::Take(qint64 count, const char *what)
{
    // The count is checked against the bytes left before slicing, so a length read from damaged
    // data, however large or negative, fails with the current offset instead of reading past the
    // end; a count of zero gives an empty view.
    if (count < 0 || count > FData.size() - FPosition)
        Fail(QStringLiteral("truncated data: %1 needs %2 bytes, %3 left")
                 .arg(QLatin1String(what))
                 .arg(count)
                 .arg(FData.size() - FPosition),
             FPosition);
    // The view points into the input data rather than copying it, so it lives only as long as the
    // data the reader was built on.
    const QByteArrayView bytes = FData.sliced(FPosition, count);
    FPosition += count;
    return bytes;
}

quint8 TDesignStreamReader::PeekByte() const
{
    if (AtEnd())
        Fail(QStringLiteral("truncated data: unexpected end of the design"), FPosition);
    return quint8(FData[FPosition]);
}

quint8 TDesignStreamReader::ReadByte()
{
    const quint8 value = PeekByte();
    ++FPosition;
    return value;
}

qint32 TDesignStreamReader::ReadInt32()
{
    // Multi-byte values are little-endian: the bytes 01 00 00 00 read as 1.
    return qFromLittleEndian<qint32>(Take(4, "a 32-bit value").data());
}

qint32 TDesignStreamReader::ReadLength(const char *what)
{
    const qint64 offset = FPosition;
    const qint32 length = ReadInt32();
    // The offset reported is where the length starts, not where reading stopped after it.
    if (length < 0)
        Fail(QStringLiteral("negative length %1 of %2").arg(length).arg(QLatin1String(what)), offset);
    return length;
}

QByteArray TDesignStreamReader::ReadShortString()
{
    const quint8 length = ReadByte();
    // The length byte limits a short string to 255 bytes; the bytes are returned raw, not decoded.
    return Take(length, "a short string").toByteArray();
}

void TDesignStreamReader::ExpectTag(TValueTag tag, const char *what)
{
    const qint64 offset = FPosition;
    const quint8 found = ReadByte();
    if (found != tag)
        Fail(QStringLiteral("invalid design: expected %1, found byte %2").arg(QLatin1String(what)).arg(found), offset);
}

TDesignStreamReader::TRecordHead TDesignStreamReader::ReadRecordHead()
{
    const qint64 signatureOffset = FPosition;
    // A stream shorter than four bytes already fails in Take as truncated; a longer one fails here
    // when its first four bytes differ.
    if (Take(4, "the record signature") != QByteArrayView("TPF0"))
        Fail(QStringLiteral("invalid signature: not a design object record"), signatureOffset);
    // A prefix byte (upper four bits set) may stand before the class name; when
    // it marks a child position, an integer follows that designs do not use.
    const quint8 first = PeekByte();
    if ((first & 0xF0) == 0xF0) {
        ++FPosition;
        if (first & 0x02) {
            const qint64 offset = FPosition;
            const quint8 tag = ReadByte();
            if (!IsIntegerTag(tag))
                Fail(QStringLiteral("invalid child position in the record prefix"), offset);
            // The child position's value is read only to move past it and is discarded.
            ReadIntegerPayload(tag);
        }
    }
    TRecordHead head;
    // The class name's offset is kept so that an error about the class can point at it.
    head.ClassNameOffset = FPosition;
    head.ClassName = ReadShortString();
    head.StoredName = ReadShortString();
    return head;
}

void TDesignStreamReader::ReadProperties(TPersistent &host)
{
    // Entries run until an end tag; that tag is consumed here, and a second one, which closes the
    // children list, must follow at once.
    while (PeekByte() != tagEnd)
        ReadProperty(host);
    ++FPosition;
    const qint64 offset = FPosition;
    if (ReadByte() != tagEnd)
        Fail(QStringLiteral("invalid design: a design object cannot hold other objects"), offset);
}

void TDesignStreamReader::ReadProperty(TPersistent &host)
{
    const qint64 pathOffset = FPosition;
    // A path such as Font.Color is walked one dot-separated segment at a time: Font must be a
    // nested property of the host, and Color is then looked up in the object that Font's Nested
    // returns.
    const QByteArray path = ReadShortString();
    TPersistent *current = &host;
    const TPropertyInfo *property = nullptr;
    qsizetype start = 0;
    while (true) {
        const qsizetype dot = path.indexOf('.', start);
        const QByteArrayView segment = QByteArrayView(path).sliced(start, (dot < 0 ? path.size() : dot) - start);
        property = current->properties().Find(segment);
        // An unknown segment and a plain property used as a prefix both report the whole path, at
        // the path's offset.
        if (!property)
            Fail(QStringLiteral("unknown property %1").arg(Quoted(path)), pathOffset);
        if (dot < 0)
            break;
        if (property->Type != TPropertyType::Nested)
            Fail(QStringLiteral("unknown property %1").arg(Quoted(path)), pathOffset);
        current = &property->Nested(*current);
        start = dot + 1;
    }
    // The value is read only once the whole path resolves, so the tag follows the path directly.
    property->Assign(*current, ReadValue(*property, path));
}

qint64 TDesignStreamReader::ReadIntegerPayload(quint8 tag)
{
    // The 8-bit and 16-bit forms are sign-extended; any other tag is read as 32 bits, and every
    // caller passes only integer tags.
    switch (tag) {
    case tagInt8:
        return qint8(Take(1, "an 8-bit integer")[0]);
    case tagInt16:
        return qFromLittleEndian<qint16>(Take(2, "a 16-bit integer").data());
    default:
        return ReadInt32();
    }
}

QString TDesignStreamReader::ReadStringPayload(quint8 tag)
{
    switch (tag) {
    case tagString:
        // Short strings carry a one-byte length, long and UTF-8 strings a 32-bit one, each counted
        // in bytes.
        return Windows1252::decode(Take(ReadByte(), "a string"));
    case tagLongString:
        return Windows1252::decode(Take(ReadLength("a long string"), "a long string"));
    case tagUtf8String:
        return QString::fromUtf8(Take(ReadLength("a UTF-8 string"), "a UTF-8 string"));
    default: {
        // The remaining case, the UTF-16 string, counts its length in 16-bit units: 3 units take 6
        // bytes, and Take checks them all before the QString is allocated, so a huge length fails
        // instead of allocating.
        const qint64 units = ReadLength("a UTF-16 string");
        const QByteArrayView bytes = Take(units * 2, "a UTF-16 string");
        QString text(qsizetype(units), Qt::Uninitialized);
        for (qint64 i = 0; i < units; ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(bytes.data() + 2 * i));
        return text;
    }
    }
}

TPropertyValue TDesignStreamReader::ReadValue(const TPropertyInfo &property, const QByteArray &path)
{
    const qint64 tagOffset = FPosition;
    const quint8 tag = ReadByte();
    // Each property type accepts only certain tags; any other tag, and every value for a Nested
    // property, falls through the switch to FailWrongKind.
    switch (property.Type) {
    case TPropertyType::Float:
        if (tag == tagExtended)
            return ExtendedFloat::toDouble(reinterpret_cast<const quint8 *>(Take(10, "an extended float").data()));
        if (IsIntegerTag(tag))
            return double(ReadIntegerPayload(tag));
        break;
    case TPropertyType::String:
        if (IsStringTag(tag))
            return ReadStringPayload(tag);
        break;
    case TPropertyType::Reference:
        // A nil reference reads as the empty string, a set one as the identifier's text.
        if (tag == tagNil)
            return QString();
        if (tag == tagIdent)
            return Windows1252::decode(ReadShortString());
        break;
    case TPropertyType::Lines:
        if (tag == tagList)
            return ReadLines(path);
        break;
    case TPropertyType::Binary:
        if (tag == tagBinary)
            return Take(ReadLength("binary data"), "binary data").toByteArray();
        break;
    case TPropertyType::Nested:
        break;
    default:
        // Integer, Color, Cursor, Boolean, Enumeration, Set and any type not named above go to
        // ReadOrdinal.
        return ReadOrdinal(property, tag, tagOffset, path);
    }
    FailWrongKind(path, tag, tagOffset);
}

qint64 TDesignStreamReader::ReadOrdinal(const TPropertyInfo &property, quint8 tag, qint64 tagOffset,
                                        const QByteArray &path)
{
    qint64 value = 0;
    // identOr reads an identifier and maps it through the given lookup, failing at the
    // identifier's offset when the lookup gives nothing.
    const auto identOr = [&](auto lookup) {
        const qint64 identOffset = FPosition;
        const QByteArray ident = ReadShortString();
        const auto found = lookup(ident);
        if (!found)
            Fail(QStringLiteral("unknown value %1 for property %2").arg(Quoted(ident), Quoted(path)), identOffset);
        return qint64(*found);
    };
    const auto enumIndex = [&](QByteArrayView ident) -> std::optional<qint64> {
        const int index = property.Enum->IndexOf(ident);
        return index < 0 ? std::nullopt : std::optional<qint64>(index);
    };
    const auto booleanIndex = [](QByteArrayView ident) -> std::optional<qint64> {
        // Boolean identifiers match case-insensitively, so TRUE and true both give 1.
        if (ident.compare("False", Qt::CaseInsensitive) == 0)
            return 0;
        if (ident.compare("True", Qt::CaseInsensitive) == 0)
            return 1;
        return std::nullopt;
    };

    switch (property.Type) {
    case TPropertyType::Integer:
        if (!IsIntegerTag(tag))
            FailWrongKind(path, tag, tagOffset);
        value = ReadIntegerPayload(tag);
        break;
    case TPropertyType::Color:
        if (IsIntegerTag(tag))
            value = ReadIntegerPayload(tag);
        else if (tag == tagIdent)
            value = identOr([](QByteArrayView ident) { return identToColor(ident); });
        else
            FailWrongKind(path, tag, tagOffset);
        break;
    case TPropertyType::Cursor:
        if (IsIntegerTag(tag))
            value = ReadIntegerPayload(tag);
        else if (tag == tagIdent)
            value = identOr([](QByteArrayView ident) { return identToCursor(ident); });
        else
            FailWrongKind(path, tag, tagOffset);
        break;
    case TPropertyType::Boolean:
        if (tag == tagFalse || tag == tagTrue)
            value = tag == tagTrue;
        else if (tag == tagIdent)
            value = identOr(booleanIndex);
        else
            FailWrongKind(path, tag, tagOffset);
        break;
    case TPropertyType::Enumeration:
        if (tag != tagIdent)
            FailWrongKind(path, tag, tagOffset);
        // Enumeration values are stored by name and kept as their index in the property's list.
        value = identOr(enumIndex);
        break;
    case TPropertyType::Set:
        if (tag != tagSet)
            FailWrongKind(path, tag, tagOffset);
        value = ReadSetMask(property, path);
        break;
    default:
        FailWrongKind(path, tag, tagOffset);
    }
    // Every ordinal kind, sets included, is checked against the property's Min and Max; the offset
    // given is the first payload byte, just after the tag.
    if (value < property.Min || value > property.Max)
        Fail(QStringLiteral("value %1 is out of range for property %2").arg(value).arg(Quoted(path)), tagOffset + 1);
    return value;
}

qint64 TDesignStreamReader::ReadSetMask(const TPropertyInfo &property, const QByteArray &path)
{
    // Members are names up to an empty one, and each sets the bit of its index: members at indices
    // 0 and 2 give mask 5, and a repeated member sets the same bit again.
    qint64 mask = 0;
    while (true) {
        const qint64 offset = FPosition;
        const QByteArray member = ReadShortString();
        if (member.isEmpty())
            return mask;
        const int index = property.Enum->IndexOf(member);
        if (index < 0)
            Fail(QStringLiteral("unknown set member %1 for property %2").arg(Quoted(member), Quoted(path)), offset);
        mask |= qint64(1) << index;
    }
}

QStringList TDesignStreamReader::ReadLines(const QByteArray &path)
{
    // The list ends at an end tag, so an empty list gives an empty QStringList; each item may use
    // any of the string tags.
    QStringList lines;
    while (true) {
        const qint64 offset = FPosition;
        const quint8 tag = ReadByte();
        if (tag == tagEnd)
            return lines;
        if (!IsStringTag(tag))
            FailWrongKind(path, tag, offset);
        lines.append(ReadStringPayload(tag));
    }
}
