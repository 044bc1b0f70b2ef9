#pragma once

// The file formats the command-line tool exchanges entries in; OFX is read only.
enum class EInterchangeFormat { csv, qif, ofx };
