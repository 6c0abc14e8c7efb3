#pragma once

#include "engine/core/enum.h"

namespace Pelorix {

// Save files hold these values and names: never renumber or rename a member.
// clang-format off

// Countries by their two-letter codes.
NAMED_ENUM(Nationalities,
  UNKNOWN, FI, SE, RU,
  US = 6, CN, DE, JP, CA, KR, GB, IT, BR, FR, AD, AE, AF, AG, AI, AL, AM, AO, AR, AS, AT, AU, AW, AX, AZ,
  BA, BB, BD, BE, BF, BG, BH, BI, BJ, BL, BM, BN, BO, BQ, BS, BT, BV, BW, BY, BZ, CC, CD, CF, CG, CH, CI,
  CK, CL, CM, CO, CR, CU, CV, CW, CX, CY, CZ, DJ, DK, DM, DO, DZ, EC, EE, EG, ER, ES, ET, FJ, FK, FM, FO,
  GA, GD, GE, GF, GG, GH, GI, GL, GM, GN, GP, GQ, GR, GS, GT, GU, GW, GY, HK, HN, HR, HT, HU, ID, IE, IL,
  IM, IN, IO, IQ, IR, IS, JE, JM, JO, KE, KG, KH, KI, KM, KN, KP, KW, KY, KZ, LA, LB, LC, LI, LK, LR, LS,
  LT, LU, LV, LY, MA, MC, MD, ME, MG, MH, MK, ML, MM, MN, MO, MP, MQ, MR, MS, MT, MU, MV, MW, MX, MY, MZ,
  NA, NC, NE, NF, NG, NI, NL, NO, NP, NR, NU, NZ, OM, PA, PE, PF, PG, PH, PK, PL, PM, PN, PR, PS, PT, PW,
  PY, QA, RE, RO, RS, RW, SA, SB, SC, SD, SG, SH, SI, SK, SL, SM, SN, SO, SR, SS, ST, SV, SX, SY, SZ, TC,
  TD, TF, TG, TH, TJ, TK, TL, TM, TN, TO, TR, TT, TV, TW, TZ, UA, UG, UM, UY, UZ, VA, VC, VE, VG, VI, VN,
  VU, WF, WS, YE, YT, ZA, ZM, ZW, VORN);

// clang-format on

}  // namespace Pelorix
