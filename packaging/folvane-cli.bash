# Bash completion for folvane-cli: its commands, each command's options not
# yet given and the files they take (ledgers are .fvn files).
_folvane_cli()
{
    local cur prev words cword
    _init_completion || return

    if ((cword == 1)); then
        COMPREPLY=($(compgen -W 'show export import versions restore print --help --version' -- "$cur"))
        return
    fi
    local command=${words[1]}
    if ((cword == 2)); then
        case $command in
            show | export | import | versions | restore | print) _filedir fvn ;;
        esac
        return
    fi

    # restore takes a version's number, which versions lists.
    [[ $command == restore || $command == versions ]] && return

    case $prev in
        --dates)
            COMPREPLY=($(compgen -W 'mdy dmy ymd' -- "$cur"))
            return
            ;;
        --csv | --qif)
            # Only an import takes a file after its format.
            if [[ $command == import ]]; then
                _filedir "${prev#--}"
                return
            fi
            ;;
        --ofx)
            _filedir '@(ofx|qfx)'
            return
            ;;
        --pdf)
            _filedir pdf
            return
            ;;
        --from | --to | --match | --account)
            return
            ;;
    esac

    local options
    case $command in
        show) options='--balance --from --to --match' ;;
        export) options='--csv --qif --no-formula-guard --from --to' ;;
        import) options='--csv --qif --ofx --dates --account --skip-duplicates' ;;
        print) options='--pdf --from --to' ;;
        *) return ;;
    esac
    # Each option is given once: those already on the line are not offered.
    local given=" ${words[*]:2:cword-2} " offered=() option
    for option in $options; do
        [[ $given == *" $option "* ]] || offered+=("$option")
    done
    COMPREPLY=($(compgen -W "${offered[*]}" -- "$cur"))
} &&
    complete -F _folvane_cli folvane-cli
