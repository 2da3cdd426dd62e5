#pragma once

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

// The game's two type faces: a bold display face for titles and numbers, and a body face for running
// text. Both cover Vietnamese.
enum class FontFace { Display, Body };

// Font files found at run time (first readable candidate per face, falling back to the other faces and
// to DejaVu Sans), and open fonts cached by face, pixel size and outline. The game ships its fonts in
// the asset folder (fonts/, each family's licence beside it), on the desktop and in the browser alike.
namespace Fonts {
// A font file of the asset folder's fonts/ by its path inside it ("dejavu/DejaVuSans.ttf").
std::string AssetFile(const std::string& relative);
// DejaVu Sans: the last resort of every face, and the face for glyphs the others lack.
std::string FallbackFile();
// The file used for a face; empty when no candidate could be opened (logged once).
const std::string& PathOf(FontFace face);
// An open font, owned by the cache (valid until Shutdown). nullptr when no font file opens.
TTF_Font* Get(FontFace face, int pixelSize, int outlinePixels = 0);
// Replaces the candidate files of a face and forgets what was found (tests of the fallback).
void SetCandidates(FontFace face, std::vector<std::string> files);
// Back to the built-in candidate files (the shipped faces).
void ResetCandidates();
// Closes every font and SDL_ttf.
void Shutdown();
}  // namespace Fonts
