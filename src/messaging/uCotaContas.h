#pragma once
// The accounts' sending quotas of mass mailings, the station file "CfgSpam.ini": blocks of three lines per
// account (its settings file, its maximum per turn, its count in the current turn), each line a label in
// columns 1 to 22, "= " in 23 and 24, the value from column 25. Written by hand; only counter lines change.
#include <QString>
#include <QStringList>

namespace maladireta {

class TArquivoCota {
public:
    // Reads the file (UTF-8 when the bytes are valid UTF-8, else Windows-1252; its line ends kept).
    bool Ler(const QString& caminho);
    // Writes it back in the encoding and with the line ends it was read with; raises on failure.
    void Gravar(const QString& caminho) const;
    int Linhas() const { return int(linhas_.size()); }
    QString Rotulo(int linha) const;     // columns 1 to 22, trimmed
    QString Valor(int linha) const;      // the first 100 characters from column 25, trimmed
    // The value as a whole number; empty or not a whole number ("2x") reads 0 (traced).
    int Numero(int linha) const;
    void GravaContador(int linha, int valor);   // "<Quantidade Atual   > = " + valor
    const QStringList& Texto() const { return linhas_; }
private:
    QStringList linhas_;
    QString fimLinha_ = QStringLiteral("\r\n");
    bool fimNoFinal_ = true;
    bool utf8_ = false;
};

// What one check of the quota found and did.
struct ResultadoCota {
    bool listada = false;   // the account has its three lines
    int maximo = 0, atual = 0;   // as read, before the increment
    QString proxima;        // the account that becomes current ("" = the same goes on)
};

// The check before a message of the account `conta`: its count goes up while below its maximum; otherwise it
// is reset and the next account listed (after it, wrapping once to the top) becomes current. The file is
// read again and written back for every message. A missing file: nothing (listada false, no change).
ResultadoCota VerificaCota(const QString& arquivo, const QString& conta);

} // namespace maladireta
