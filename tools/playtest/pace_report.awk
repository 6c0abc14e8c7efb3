# Sums up one career of scripts/pace. Its log has "name: value" for each figure of a sitting, "at MINUTE what: count" for
# each achievement, and ends each sitting with "hours since install".

BEGIN {
  FS = ": "
  row = "%3s %3s %5s %7s %5s %8s %4s %6s %10s %4s %5s %8s %6s %6s %7s %5s %6s %4s %6s\n"
  printf row, "", "day", "hours", "bridges", "level", "trophies", "road", "league", "tournament", "rods", "lures",
    "upgrades", "chests", "quests", "fish", "duels", "coins", "gems", "energy"
}

/^at / {
  split($1, words, " ")
  what = substr($1, length("at " words[2] " ") + 1)
  now[what] += $2
  total[what] += $2
  if (what == "bridges opened") bridgeMinute[++bridges] = played + words[2]
  next
}

{ now[$1] = $2 }

# Those paid during the tutorial.
$1 == "bridges before" { while (bridges < $2) bridgeMinute[++bridges] = played + now["minutes before"] }

$1 == "hours since install" {
  if (++sitting == 1) tutorial = now["minutes before"]
  played += now["minutes"]
  failures += now["failed"]
  if (!(now["bridges opened"] + now["level rewards collected"] + now["road steps claimed"]) &&
      now["rods"] + now["lures"] == gear) dull++
  gear = now["rods"] + now["lures"]
  printf row, sitting, int($2 / 24) + 1, sprintf("%.1f", played / 60), now["bridges"], now["level"], now["trophies"],
    "+" (now["road steps claimed"] + 0), now["league"] " #" now["league place"], "#" now["tournament place"], now["rods"],
    now["lures"], now["upgrades bought"] + 0, now["chests claimed"] + 0, now["quests claimed"] + 0,
    now["fish caught"] + 0 "-" now["fish lost"] + 0, now["duels won"] + 0 "-" now["duels lost"] + 0, now["coins"],
    now["gems"], now["energy"]
  split("", now)
}

function judge(measure, figure, isMet) {
  printf "%-6s %-42s %s\n", isMet ? "ok" : "MISSED", measure, figure
  if (!isMet) missed = 1
}

END {
  printf "Bridges opened at minute"
  for (i = 1; i <= bridges; i++) printf " %.0f", bridgeMinute[i]
  print ""
  second = bridgeMinute[2] - tutorial
  last = bridgeMinute[6] / 60
  duels = total["duels won"] + total["duels lost"]
  won = duels ? 100 * total["duels won"] / duels : 0
  judge("tutorial, under 12 minutes", sprintf("%.1f", tutorial), tutorial < 12)
  judge("second bridge, within 20 more", bridges < 2 ? "never" : sprintf("%.1f", second), bridges >= 2 && second <= 20)
  judge("last island, in 4 to 10 hours", bridges < 6 ? "never" : sprintf("%.1f", last), last >= 4 && last <= 10)
  judge("duels won, 40 to 75%", sprintf("%.0f%% of %d", won, duels), won >= 40 && won <= 75)
  judge("sittings with nothing new, none", dull + 0, !dull)
  judge("energy waited for or bought, none", total["energy gained"] + 0, !total["energy gained"])
  judge("sittings with a fault or a stuck bot, none", failures + 0, !failures)
  exit missed
}
