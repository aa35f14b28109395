// The bank record's column catalogue and the bank identity shared by the register, its checks, its formatting
// and its code help.
#include "treasury/uBancoCampos.h"
#include "shared/uGlobal.h"
#include <QLocale>
#include <deque>
#include <QRegularExpression>

namespace banco {

// Builds the bank column catalogue on first use and answers from it which row describes a column
// and what a chosen list item stores. A second table ties each bank to its slip model text and
// bank numbers, and the EhModelo and EhNumero tests compare a record with it. Those tests read the
// record through Texto, so nulls and decimals reach them in one fixed text form. Both tables are
// function statics handed out by const reference, so a pointer from ColunaDe stays good for the
// rest of the run.
const std::vector<ColunaBanco>& ColunasBanco()
{
    static const std::vector<ColunaBanco> todas = [] {
        std::vector<ColunaBanco> c = ColunasIdentificacaoBoletoCnab();
        auto contabil = [&c](const QString& nome, const char* legenda) {
            // The name is composed at run time while ColunaBanco holds a bare const char*, so the
            // bytes need an owner that outlives this call.
            static std::deque<QByteArray> nomes;   // the rows keep pointers to their names
            nomes.push_back(nome.toLatin1());
            c.push_back({nomes.back().constData(), Tipo::Inteiro, 0, {{Pagina::Contabil, legenda}}, "", "", "", 0,
                         Gravacao::Digitado, {}, {}, "", "", "", ""});
        };
        // For grupo "PAG" and parte "CTA" the name is BCCTBPAGCTA plus the subject, so one subject
        // yields three columns under the same caption.
        for (const AssuntoContabil& a : AssuntosContabeis())
            for (const char* parte : {"CTA", "CTP", "HIS"})
                contabil(QString("BCCTB%1%2%3").arg(a.grupo, parte, a.assunto), a.legenda);
        contabil("BCCTBPAGCTPPGTOGERAL", "Contra Partida Pagtos. em Geral");
        // the two the window does not show; the agreement keeps 16 digits
        c.push_back({"BCCONVENIO", Tipo::Texto, 20, {}, "0000000000000000;1;_", "", "", 16, Gravacao::Digitado, {}, {}, "",
                     "", "", "Código Convênio"});
        c.push_back({"BCLINKBOLETO", Tipo::Texto, 200, {}, "", "", "", 0, Gravacao::Digitado, {}, {}, "", "", "",
                     "Link Boleto"});
        return c;
    }();
    return todas;
}

const ColunaBanco* ColunaDe(const QString& nome)
{
    for (const ColunaBanco& c : ColunasBanco())
        if (nome.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QVariant CodigoDoItem(const ColunaBanco& c, const QString& item)
{
    switch (c.gravacao) {
    case Gravacao::PrimeiroCaractere: return item.left(1);
    case Gravacao::AntesDoHifen: {
        const int hifen = item.indexOf('-');
        // An item "12 - x" stores 12; with no hyphen, or no number before it, the stored value is
        // 0.
        return hifen < 0 ? 0 : item.left(hifen).trimmed().toInt();
    }
    case Gravacao::Marca:
    case Gravacao::TextoInteiro:
    case Gravacao::Digitado: break;
    }
    return item;
}

QStringList ItensDaPagina(const ColunaBanco& c, Pagina p)
{
    QStringList r;
    for (const char* i : c.itens)
        r << QString::fromUtf8(i);
    if (p == Pagina::ConfigCnab)
        for (const char* i : c.itensConfigCnab)
            r << QString::fromUtf8(i);
    return r;
}

const std::vector<IdentidadeBanco>& BancosIdentificados()
{
    // Both Caixa entries carry 104, so the number alone cannot tell them apart and the model text
    // has to; Santander answers to three numbers.
    static const std::vector<IdentidadeBanco> b{
        {Banco::Santander, "Documento Cobrança (Santander)", {"353", "008", "033"}},
        {Banco::CaixaSIGCB, "Documento Cobrança (CEF)", {"104"}},
        {Banco::CaixaSICOB, "Documento Cobrança (CEF Novo)", {"104"}},
        {Banco::BB, "Documento Cobrança (BB)", {"001"}},
        {Banco::Banrisul, "Documento Cobrança (Banrisul)", {"041"}},
        {Banco::Itau, "Documento Cobrança (Itaú)", {"341"}},
        {Banco::Bradesco, "Documento Cobrança (Bradesco)", {"237"}},
        {Banco::HSBC, "Documento Cobrança (HSBC)", {"399"}},
        {Banco::Sicredi, "Documento Cobrança (Sicredi)", {"748"}},
        {Banco::Unicred, "Documento Cobrança (Unicredi)", {"091"}},
        {Banco::Sicoob, "Documento Cobrança (Sicoob)", {"756"}},
        {Banco::CECRED, "Documento Cobrança (CECRED)", {"085"}},
    };
    return b;
}

namespace {

const IdentidadeBanco& Identidade(Banco b)
{
    for (const IdentidadeBanco& i : BancosIdentificados())
        if (i.banco == b)
            return i;
    // Not reached while every Banco value has a row in the table; a value added without one would
    // be taken for Santander, the first row.
    return BancosIdentificados().front();
}

} // namespace

QString Texto(const db::DataSet& ds, const QString& coluna)
{
    const db::Field* f = ds.FindField(coluna);
    if (!f || f->IsNull())
        return {};
    if (f->DataType == db::FieldType::ftFloat || f->DataType == db::FieldType::ftBCD) {
        QLocale pt(QLocale::Portuguese, QLocale::Brazil);
        pt.setNumberOptions(QLocale::OmitGroupSeparator);
        // Up to fifteen significant digits and no thousands separator: 1234.5 reads "1234,5" and
        // 3.0 reads "3".
        return pt.toString(f->AsFloat(), 'g', 15);
    }
    return f->AsString();
}

bool EhModelo(const db::DataSet& ds, Banco b)
{
    return TextoIn(Texto(ds, "BCBOLETOAUTORIZADO"), {QString::fromUtf8(Identidade(b).modelo)});
}

bool EhNumero(const db::DataSet& ds, Banco b) { return TextoIn(Texto(ds, "BCNUMERO"), Identidade(b).numeros); }

bool EhModeloENumero(const db::DataSet& ds, Banco b) { return EhModelo(ds, b) && EhNumero(ds, b); }

QString Layout(const db::DataSet& ds) { return Texto(ds, "BCCNABLAYOUT"); }

qint64 InteiroOu(const QString& texto, qint64 seNaoNumero)
{
    static const QRegularExpression inteiro("^[+-]?[0-9]+$");
    // toLongLong ignores blanks around the number, which this pattern refuses, so " 5", "2,5" and
    // an empty text all give the fallback.
    if (!inteiro.match(texto).hasMatch())
        return seNaoNumero;
    bool ok = false;
    const qint64 v = texto.toLongLong(&ok);
    // Digits beyond the 64-bit range pass the pattern but fail the conversion, and give the
    // fallback too.
    return ok ? v : seNaoNumero;
}

} // namespace banco
