/*
 * Turns a list of tests into a byte stream in the layout of .NET's binary serialization, and back.
 * Write lays down a header, a library, an array of references and then one object record for each
 * test. Read accepts that layout with little latitude: Reader takes values off the front and
 * throws Malformed at the first thing out of place, Parse checks the records in order, and Read
 * turns the exception into an empty optional. Object ids tie the parts together, so both sides
 * must agree on which records carry one.
 */
#include "Runtime/Services/ABTest/StoredTestList.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace Corvana::Platform::ABTest::StoredTestList {
namespace {

// Record types, and the kinds of members and elements, of the format. Each is one byte.
enum Code : std::uint8_t {
  SerializedStreamHeader = 0x00,
  ClassWithId = 0x01,
  ClassWithMembersAndTypes = 0x05,
  BinaryObjectString = 0x06,
  BinaryArray = 0x07,
  MemberReference = 0x09,
  ObjectNull = 0x0A,
  MessageEnd = 0x0B,
  BinaryLibrary = 0x0C,

  // These values belong to other fields than the record types above and overlap with them and with
  // each other: 0 may be a header record, an array kind or a member kind, and only its place in
  // the stream tells which.
  SingleArray = 0,
  PrimitiveMember = 0,
  StringMember = 1,
  ClassElement = 4,
  BooleanPrimitive = 1,
  Int32Primitive = 8,
};

// Written for the format's sake; Parse doesn't compare it.
constexpr std::string_view LibraryName = "Corvana.Platform.API, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view ClassName = "Corvana.Platform.ABTestTest";
constexpr std::array<std::string_view, 5> MemberNames{"name", "group", "version", "state", "isDorktExperiment"};
// One kind for each name above, in the same order. PrimitiveKinds then gives the types of the
// primitive members alone, in turn: Int32 for the version, Boolean for the flag.
constexpr std::array<std::uint8_t, 5> MemberKinds{StringMember, StringMember, PrimitiveMember, StringMember,
                                                  PrimitiveMember};
constexpr std::array<std::uint8_t, 2> PrimitiveKinds{Int32Primitive, BooleanPrimitive};

constexpr std::int32_t HeaderId = -1;
constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;
constexpr std::int32_t ArrayRank = 1;

// Appends each value to Bytes. NextId is the one source of ids for the array, the library, the
// tests and their texts, so no two of them share an id.
struct Writer {
  void Byte(std::uint8_t value) { Bytes.push_back(static_cast<char>(value)); }

  void Int32(std::int32_t value) {
    // Lowest byte first: 258 becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
      Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
  }

  /// Its length in UTF-8 bytes, in groups of seven bits from the lowest, then the bytes.
  void String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The high bit says that another group follows. A length of 300 gives AC 02: its low seven
    // bits are 0x2C, and 2 remains. An empty text is a single 0.
    for (; length >= 0x80; length >>= 7) Byte(static_cast<std::uint8_t>((length & 0x7F) | 0x80));
    Byte(static_cast<std::uint8_t>(length));
    Bytes += text;
  }

  void Text(const std::optional<std::string>& text) {
    // Null is one byte and takes no id, so it stays distinct from an empty text.
    if (!text) return Byte(ObjectNull);
    Byte(BinaryObjectString);
    Int32(NextId++);
    String(*text);
  }

  // The order must match MemberNames and Reader::Members, as the values carry no names.
  void Members(const ABTestTest& test) {
    Text(test.Name);
    Text(test.Group);
    Int32(test.Version);
    Text(test.State);
    Byte(test.IsDorktExperiment ? 1 : 0);
  }

  std::int32_t NextId = 1;
  std::string Bytes;
};

/// Thrown for anything but the one layout.
struct Malformed {};

// Reads from the front of a view that it doesn't own, so the bytes must outlive it. Each read
// checks what is left, and a stream cut short throws.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest(bytes), budget(bytes.size()) {}

  [[nodiscard]] std::size_t Remaining() const { return rest.size(); }

  std::uint8_t Byte() {
    if (rest.empty()) throw Malformed();
    const auto value = static_cast<std::uint8_t>(rest.front());
    rest.remove_prefix(1);
    return value;
  }

  std::int32_t Int32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(value);
  }

  std::string String() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint8_t group = Byte();
      // The fifth group holds the last three bits of a 31-bit length, and nothing follows it.
      if (shift == 28 && group > 0x07) throw Malformed();
      // The lowest group comes first: AC 02 gives 0x2C + (2 << 7) = 300.
      length |= std::uint32_t{group & 0x7Fu} << shift;
      if ((group & 0x80) == 0) break;
    }
    // Checked before the copy, so that a false length allocates nothing.
    if (length > rest.size()) throw Malformed();
    std::string text(rest.substr(0, length));
    rest.remove_prefix(length);
    return text;
  }

  void Expect(std::uint8_t expected) {
    if (Byte() != expected) throw Malformed();
  }
  void ExpectInt32(std::int32_t expected) {
    if (Int32() != expected) throw Malformed();
  }
  void ExpectString(std::string_view expected) {
    if (String() != expected) throw Malformed();
  }

  /// What references repeat may add up to no more than the stream itself.
  void SpendOnRepeats(std::size_t size) {
    // One budget serves the whole parse, for repeated texts and repeated elements alike. In a
    // stream of 400 bytes, a text of 150 bytes may be repeated twice; the third time needs 150
    // where 100 is left. Without this limit, short references to a long text could swell the
    // result far beyond the input.
    if (size > budget) throw Malformed();
    budget -= size;
  }

  /// Each object id is given once.
  void Claim(std::int32_t objectId) {
    // Library, array, tests and texts share this one set.
    if (!ids.insert(objectId).second) throw Malformed();
  }

  std::optional<std::string> Text() {
    switch (Byte()) {
      case ObjectNull: return std::nullopt;
      case BinaryObjectString: {
        const std::int32_t objectId = Int32();
        Claim(objectId);
        return strings.emplace(objectId, String()).first->second;
      }
      case MemberReference: {
        // Finds only texts that were read earlier; a reference forward, or to a test, fails.
        const auto found = strings.find(Int32());
        if (found == strings.end()) throw Malformed();
        SpendOnRepeats(found->second.size());
        return found->second;
      }
      default: throw Malformed();
    }
  }

  ABTestTest Members() {
    ABTestTest test;
    // The name can't hold a null, so one becomes an empty text. Group and state keep theirs.
    test.Name = Text().value_or("");
    test.Group = Text();
    test.Version = Int32();
    test.State = Text();
    const std::uint8_t flag = Byte();
    if (flag > 1) throw Malformed();
    test.IsDorktExperiment = flag == 1;
    return test;
  }

 private:
  std::string_view rest;
  std::size_t budget;
  std::set<std::int32_t> ids;
  std::map<std::int32_t, std::string> strings;
};

// Works in three steps: the array's elements as bare ids, then the object records that fill those
// ids, then the tests in the order of the elements. The references come before the objects, so no
// test can be placed until all records are read.
std::vector<ABTestTest> Parse(Reader& in) {
  in.Expect(SerializedStreamHeader);
  const std::int32_t rootId = in.Int32();
  in.ExpectInt32(HeaderId);
  in.ExpectInt32(MajorVersion);
  in.ExpectInt32(MinorVersion);

  in.Expect(BinaryLibrary);
  const std::int32_t libraryId = in.Int32();
  in.Claim(libraryId);
  // Read only to get past it, so any library name will do.
  static_cast<void>(in.String());

  in.Expect(BinaryArray);
  const std::int32_t arrayId = in.Int32();
  if (arrayId != rootId) throw Malformed();
  in.Claim(arrayId);
  in.Expect(SingleArray);
  in.ExpectInt32(ArrayRank);
  const std::int32_t length = in.Int32();
  // Each element takes a byte at least.
  if (length < 0 || std::cmp_greater(length, in.Remaining())) throw Malformed();
  in.Expect(ClassElement);
  in.ExpectString(ClassName);
  in.ExpectInt32(libraryId);

  // An empty entry stands for a null element. In `objects`, an empty value marks an id that is
  // referenced but not yet filled.
  std::vector<std::optional<std::int32_t>> elements;
  elements.reserve(static_cast<std::size_t>(length));
  std::map<std::int32_t, std::optional<ABTestTest>> objects;
  for (std::int32_t index = 0; index < length; ++index) {
    const std::uint8_t record = in.Byte();
    if (record == ObjectNull) {
      elements.emplace_back();
    } else if (record == MemberReference) {
      const std::int32_t objectId = in.Int32();
      elements.emplace_back(objectId);
      // Claims an id at its first mention only, since several elements may name the same test. It
      // still may not be that of the array or the library.
      if (objects.try_emplace(objectId).second) in.Claim(objectId);
    } else {
      throw Malformed();
    }
  }

  // Each referenced test follows once, the first with the class's members and the others with its id.
  std::optional<std::int32_t> classId;
  // Runs once for each distinct id; null and repeated elements have no record of their own.
  for (std::size_t count = 0; count < objects.size(); ++count) {
    const std::uint8_t record = in.Byte();
    const std::int32_t objectId = in.Int32();
    // The full class record must come first and only once. Later records have to name the id of
    // that first test as their class.
    if (record == ClassWithMembersAndTypes && !classId) {
      in.ExpectString(ClassName);
      in.ExpectInt32(static_cast<std::int32_t>(MemberNames.size()));
      for (const std::string_view name : MemberNames) in.ExpectString(name);
      for (const std::uint8_t kind : MemberKinds) in.Expect(kind);
      for (const std::uint8_t kind : PrimitiveKinds) in.Expect(kind);
      in.ExpectInt32(libraryId);
      classId = objectId;
    } else if (record == ClassWithId && classId) {
      in.ExpectInt32(*classId);
    } else {
      throw Malformed();
    }
    const auto object = objects.find(objectId);
    // Refuses an id that no element named, and one that is already filled. With as many rounds as
    // ids, that leaves none empty after the loop.
    if (object == objects.end() || object->second) throw Malformed();
    object->second = in.Members();
  }
  in.Expect(MessageEnd);
  // Bytes after the end record make the whole stream malformed.
  if (in.Remaining() != 0) throw Malformed();

  std::vector<ABTestTest> tests;
  std::set<std::int32_t> placed;
  for (const auto& element : elements) {
    // Nulls are dropped, so the result may be shorter than the array's stated length.
    if (!element) continue;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the loop above filled each object once.
    const ABTestTest& test = *objects.at(*element);
    // An element that names a test again copies its texts.
    if (!placed.insert(*element).second) {
      // The first placing is free, as its texts were already paid for when they were read.
      in.SpendOnRepeats(test.Name.size() + test.Group.value_or("").size() + test.State.value_or("").size());
    }
    tests.push_back(test);
  }
  return tests;
}

}  // namespace

std::string Write(const std::vector<ABTestTest>& tests) {
  Writer out;
  // The array, the library and all tests get their ids before any text does. With two tests, the
  // array is 1, the library 2, the tests 3 and 4, and the first text 5.
  const std::int32_t arrayId = out.NextId++;
  const std::int32_t libraryId = out.NextId++;
  const std::int32_t firstId = out.NextId;
  out.NextId += static_cast<std::int32_t>(tests.size());

  out.Byte(SerializedStreamHeader);
  out.Int32(arrayId);
  out.Int32(HeaderId);
  out.Int32(MajorVersion);
  out.Int32(MinorVersion);

  out.Byte(BinaryLibrary);
  out.Int32(libraryId);
  out.String(LibraryName);

  out.Byte(BinaryArray);
  out.Int32(arrayId);
  out.Byte(SingleArray);
  out.Int32(ArrayRank);
  out.Int32(static_cast<std::int32_t>(tests.size()));
  out.Byte(ClassElement);
  out.String(ClassName);
  out.Int32(libraryId);
  for (std::size_t index = 0; index < tests.size(); ++index) {
    out.Byte(MemberReference);
    // These ids must be the ones that the object records below carry, in the same order.
    out.Int32(firstId + static_cast<std::int32_t>(index));
  }

  for (std::size_t index = 0; index < tests.size(); ++index) {
    const std::int32_t objectId = firstId + static_cast<std::int32_t>(index);
    // Only the first test spells out the class; the others point to its id. An empty list
    // therefore writes no class at all.
    if (index == 0) {
      out.Byte(ClassWithMembersAndTypes);
      out.Int32(objectId);
      out.String(ClassName);
      out.Int32(static_cast<std::int32_t>(MemberNames.size()));
      for (const std::string_view name : MemberNames) out.String(name);
      for (const std::uint8_t kind : MemberKinds) out.Byte(kind);
      for (const std::uint8_t kind : PrimitiveKinds) out.Byte(kind);
      out.Int32(libraryId);
    } else {
      out.Byte(ClassWithId);
      out.Int32(objectId);
      out.Int32(firstId);
    }
    out.Members(tests[index]);
  }
  out.Byte(MessageEnd);
  // A member of a local isn't moved on return by itself, so the move avoids a copy.
  return std::move(out.Bytes);
}

std::optional<std::vector<ABTestTest>> Read(std::string_view bytes) {
  try {
    // Only Malformed becomes an empty optional; other exceptions, such as a failed allocation,
    // reach the caller.
    Reader in(bytes);
    return Parse(in);
  } catch (const Malformed&) {
    return std::nullopt;
  }
}

}  // namespace Corvana::Platform::ABTest::StoredTestList
