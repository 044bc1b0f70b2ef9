#pragma once

// The file formats the command-line tool exchanges entries in.
enum class EInterchangeFormat { csv, qif };
