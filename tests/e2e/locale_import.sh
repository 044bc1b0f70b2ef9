#!/usr/bin/env bash
# The first start writes win.ini's [intl] from the user's locale: for locales
# whose currency symbol or date picture Windows-1252 cannot hold, the settings
# written are usable ones (the ISO code, the picture without those letters)
# and never "?". The locales are compiled into a private folder.
# Arguments: the folvane binary.
source "$(dirname "$0")/lib.sh"
folvane=$1

e2e_start_x
export LOCPATH="$E2E_WORK/locales"
mkdir -p "$LOCPATH"

# locale, then the lines win.ini must hold
cases=(
    "ru_RU|sCurrency=RUB|sDecimal=,|sShortDate=dd.mm.yyyy|iCurrency=3"
    "pl_PL|sCurrency=PLN|sDecimal=,|sShortDate=dd.mm.yyyy|iCurrency=3"
    "ja_JP|sCurrency=JPY|sDecimal=.|sShortDate=yyyy/mm/dd|iCurrDigits=0"
    "de_DE|sCurrency=\xE2\x82\xAC|sDecimal=,|sShortDate=dd.mm.yyyy|sThousand=."
)
for case in "${cases[@]}"; do
    IFS='|' read -r -a lines <<<"$case"
    locale=${lines[0]}
    localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" >/dev/null 2>&1 ||
        e2e_fail "localedef $locale"
    export FOLVANE_HOME="$E2E_WORK/home-$locale"
    mkdir -p "$FOLVANE_HOME"
    LC_ALL= LANG="$locale.UTF-8" e2e_start_app "Folvane - Untitled" "$folvane"
    app=$E2E_LAST_PID
    e2e_keys "$E2E_MAIN" alt+f x
    e2e_wait_exit "$app" || e2e_fail "$locale: folvane exited with an error"
    ini="$FOLVANE_HOME/win.ini"
    [ -f "$ini" ] || e2e_fail "$locale: no win.ini written"
    ! grep -q '?' "$ini" || e2e_fail "$locale: win.ini holds \"?\": $(cat "$ini")"
    for line in "${lines[@]:1}"; do
        grep -qxF "$(printf "$line")" "$ini" || e2e_fail "$locale: no line $line in: $(cat "$ini")"
    done
done
echo "locale_import: 1 passed, 0 failed"
