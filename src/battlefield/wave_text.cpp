/*
 * Turns wave text into pieces and waves, and pieces back into text. ParseWavePieces splits the
 * text and has ParsePiece check one piece after another; GroupIntoWaves then cuts the flat list
 * wherever the wave number changes. Errors travel up in Parsed, and one bad piece discards the
 * whole list. The functions share no state, only the separator on which reading and writing must
 * agree.
 */
#include "battlefield/wave_text.h"

#include <fmt/format.h>

#include <cstdint>

#include "battlefield/enemy_name.h"

namespace {

constexpr std::string_view kPieceSeparator = ", ";
constexpr size_t kFieldsPerPiece = 8;

Parsed<WavePiece> ParsePiece(std::string_view text) {
  const auto fields = SplitKeepEmpty(text, " ");
  if (fields.size() != kFieldsPerPiece)
    return Parsed<WavePiece>::Fail(fmt::format("{} fields instead of {}", fields.size(), kFieldsPerPiece));
  struct Number {
    const char* what;
    int* target;
    int lowest;
    int highest;
  };
  WavePiece piece;
  const Number numbers[] = {{"wave number", &piece.waveNum, 1, INT32_MAX},
                            {"count", &piece.numInPiece, 0, INT32_MAX},
                            {"pause", &piece.pauseInPiece, 0, INT32_MAX},
                            {"cost", &piece.cost, 0, INT32_MAX},
                            {"armour flag", &piece.isArmor, 0, 1},
                            {"shield flag", &piece.isShiled, 0, 1},
                            {"boss flag", &piece.isBoss, 0, 1}};
  // Text positions of the numbers above, entry for entry; position 1 is left out because it holds
  // the kind's name.
  const size_t numberFields[] = {0, 2, 3, 4, 5, 6, 7};
  for (size_t i = 0; i < std::size(numbers); ++i) {
    const std::string_view field = fields[numberFields[i]];
    const auto value = ParseStrictInt(field);
    if (!value || *value < numbers[i].lowest || *value > numbers[i].highest)
      return Parsed<WavePiece>::Fail(fmt::format("bad {} \"{}\"", numbers[i].what, field));
    *numbers[i].target = *value;
  }
  // Checked after the numbers, so a piece with a bad count and an unknown kind reports the count.
  if (!EnemyNameFromString(fields[1]))
    return Parsed<WavePiece>::Fail(fmt::format("unknown enemy kind \"{}\"", fields[1]));
  piece.naim = std::string(fields[1]);
  return {piece, {}};
}

}  // namespace

Parsed<std::vector<WavePiece>> ParseWavePieces(std::string_view text) {
  std::vector<WavePiece> pieces;
  if (text.empty()) return {pieces, {}};
  const auto parts = SplitKeepEmpty(text, kPieceSeparator);
  for (size_t i = 0; i < parts.size(); ++i) {
    auto piece = ParsePiece(parts[i]);
    if (!piece)
      return Parsed<std::vector<WavePiece>>::Fail(
          fmt::format("wave text, piece {} (\"{}\"): {}", i + 1, parts[i], piece.error));
    pieces.push_back(std::move(*piece.value));
  }
  return {std::move(pieces), {}};
}

WaveList GroupIntoWaves(const std::vector<WavePiece>& pieces) {
  WaveList waves;
  if (pieces.empty()) return waves;
  std::vector<WavePiece> current;
  // Pieces numbered 2, 2, 3 first push an empty wave, then one of two pieces, then one of a single
  // piece. Later gaps are not filled: 1, 3 gives two waves.
  int currentNumber = 1;
  for (const WavePiece& piece : pieces) {
    if (piece.waveNum != currentNumber) {
      waves.push_back(std::move(current));
      // A moved-from vector has unspecified content, so it is emptied before reuse.
      current.clear();
      currentNumber = piece.waveNum;
    }
    current.push_back(piece);
  }
  // No number change closes the last run, so it is added here.
  waves.push_back(std::move(current));
  return waves;
}

Parsed<WaveList> ParseWaveText(std::string_view text) {
  auto pieces = ParseWavePieces(text);
  if (!pieces) return Parsed<WaveList>::Fail(std::move(pieces.error));
  return {GroupIntoWaves(*pieces.value), {}};
}

// Writes the fields in the order in which ParsePiece reads them.
std::string aWavesToString(const std::vector<WavePiece>& aWaves) {
  std::string text;
  for (const WavePiece& piece : aWaves) {
    if (!text.empty()) text += kPieceSeparator;
    text += fmt::format("{} {} {} {} {} {} {} {}", piece.waveNum, piece.naim, piece.numInPiece,
                        piece.pauseInPiece, piece.cost, piece.isArmor, piece.isShiled, piece.isBoss);
  }
  return text;
}
