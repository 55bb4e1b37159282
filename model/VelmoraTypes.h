// Enumerations and counts shared by the model, the dialog and their tests.
#pragma once

// Number of camera channels of the recorder; channel n is the row "Camera n+1".
inline constexpr int CHANNEL_COUNT = 16;

// Video standard in force; every value other than VIDEO_NTSC is treated as PAL for picture heights.
enum VideoFormat { VIDEO_NTSC = 0, VIDEO_PAL = 1 };

// Picture quality as chosen in the dialog; the table stores the factor index + 1.
enum QualityLevel { QUALITY_HIGHEST = 0, QUALITY_HIGH = 1, QUALITY_NORMAL = 2, QUALITY_LOW = 3, QUALITY_LOWEST = 4 };

// Picture size: 352 x 240/288, 704 x 240/288, 704 x 480/576 under NTSC/PAL.
enum ResolutionIndex { RESOLUTION_CIF = 0, RESOLUTION_2CIF = 1, RESOLUTION_4CIF = 2 };
