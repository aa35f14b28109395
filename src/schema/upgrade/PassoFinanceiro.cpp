// AtualizacaoFinanceiro: the columns the finance rules read and write on the receivable, cash-movement,
// cash-flow account, closed-balance, cheque, cost-centre and bank tables, the two columns they widen and the
// index the movement numbering reads. Its list is data. The sentinel, written last, is a column of EA named by
// the length of the list: rows appended later make a new sentinel, so the step runs again on a database that
// had the earlier list, while an up-to-date connection reads only EA, which the earlier gates have read.
//
// Two stored types stay as the tables have them: ACXM9201.LANCAMENTO (VARCHAR(60); the engine cannot turn a
// text column into a number in place, so the rules write and compare it as the plain text of the whole number)
// and ACRC5001.OFCODIGO (INTEGER; an INTEGER cannot become VARCHAR(5) in place, and the operation codes are
// numbers, as AFVC0901.COD_OP).
#include "Atualizacao.h"
#include "Quadros.h"
#include <QString>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace schema {

namespace {

// Appended in order; the last row is the step's sentinel.
const ColunaPasso COLUNAS[] = {
    // receivable titles
    {"ACRC5001", "CODIGO_VENDEDOR VARCHAR(6)"},
    {"ACRC5001", "OBSERVACAO VARCHAR(20)"},
    {"ACRC5001", "CODIGO_PORTADOR_BANCO VARCHAR(3)"},
    {"ACRC5001", "HISTORICO VARCHAR(1)"},
    {"ACRC5001", "OUTROS DOVALOR"},
    {"ACRC5001", "BONIFICACAO DOUBLE PRECISION"},
    {"ACRC5001", "REP DOVALOR"},
    {"ACRC5001", "PEDIDO VARCHAR(20)"},
    {"ACRC5001", "OBS1 VARCHAR(80)"},
    {"ACRC5001", "OBS2 VARCHAR(80)"},
    {"ACRC5001", "OBS3 VARCHAR(80)"},
    {"ACRC5001", "OBS4 VARCHAR(80)"},
    {"ACRC5001", "OBS5 VARCHAR(80)"},
    {"ACRC5001", "OBS6 VARCHAR(80)"},
    {"ACRC5001", "OBS7 VARCHAR(80)"},
    {"ACRC5001", "OBS8 VARCHAR(80)"},
    {"ACRC5001", "OBS9 VARCHAR(80)"},
    {"ACRC5001", "OBS10 VARCHAR(80)"},
    // cash movements
    {"ACXM9201", "LOCAL VARCHAR(2)"},
    {"ACXM9201", "NUMERO_DOCUMENTO VARCHAR(8)"},
    {"ACXM9201", "COD VARCHAR(7)"},
    {"ACXM9201", "CODIGO_HISTORICO VARCHAR(3)"},
    {"ACXM9201", "HISTORICO VARCHAR(78)"},
    {"ACXM9201", "RECEITA_SN VARCHAR(1)"},
    // cash-flow accounts
    {"ACXC9001", "CONTA_CONTABIL VARCHAR(14)"},
    {"ACXC9001", "SENHA VARCHAR(6)"},
    {"ACXC9001", "CONTA_DE_BANCO VARCHAR(1)"},
    {"ACXC9001", "TRANSFERE_SALDO VARCHAR(1)"},
    {"ACXC9001", "TIPO_CONTA VARCHAR(1)"},
    {"ACXC9001", "LOCAL VARCHAR(2)"},
    {"ACXC9001", "SEPARAR_CONTA VARCHAR(1)"},
    {"ACXC9001", "ULTIMO_CHEQUE DOUBLE PRECISION"},
    // closed balances
    {"ACXC9301", "PAGINA INTEGER"},
    {"ACXC9301", "LIVRO INTEGER"},
    // cheques
    {"ARQCHE01", "CONTA_CORRENTE VARCHAR(18)"},
    {"ARQCHE01", "VALOR DOUBLE PRECISION"},
    {"ARQCHE01", "DATA_EMISSAO TIMESTAMP"},
    {"ARQCHE01", "DATA_VCTO TIMESTAMP"},
    {"ARQCHE01", "IMPRESSO VARCHAR(1)"},
    {"ARQCHE01", "FILIAL VARCHAR(2)"},
    {"ARQCHE01", "DUPLICATA_CONTRATO VARCHAR(6)"},
    {"ARQCHE01", "DUPLICATA_SEQUENCIA VARCHAR(2)"},
    {"ARQCHE01", "CODIGO_EMITENTE VARCHAR(6)"},
    {"ARQCHE01", "TIPO_LANCAMENTO VARCHAR(1)"},
    {"ARQCHE01", "CODIGODESTINO VARCHAR(5)"},
    {"ARQCHE01", "NOMEDESTINO VARCHAR(50)"},
    {"ARQCHE01", "AUX1 VARCHAR(10)"},
    {"ARQCHE01", "AUX2 DOUBLE PRECISION"},
    // cost centres
    {"AUGC19CC", "CCVALORMAXIMO DOVALOR"},
    {"AUGC19CC", "CCRATEIOPERCENTUAL DOVALOR"},
    // read by these rules on tables of other subsystems: the movement's vehicle, the order a down payment
    // belongs to
    {"AUGC20EV", "EVPLACA VARCHAR(8)"},
    {"AUGC20EV", "EVMODELO VARCHAR(30)"},
    {"AVEC8501", "VALOR_TOTAL DOVALOR"},
    // banks (the bank's other columns come with its own rules)
    {"AUGC0901", "NUMERO_CONTA_CORRENTE VARCHAR(10)"},
    {"AUGC0901", "COD_AGENCIA VARCHAR(5)"},   // rows of an older database may have none
    // payable titles
    {"ACPC6001", "JURO_DOCUMENTO DOVALOR"},
    {"ACPC6001", "PERCENTUAL_PRESTACAO DOVALOR"},
    {"ACPC6001", "DATA_DCTO TIMESTAMP"},
    {"ACPC6001", "DATA_JURO TIMESTAMP"},
    {"ACPC6001", "TIPO_JURO VARCHAR(1)"},
    {"ACPC6001", "TIPO_REGISTRO VARCHAR(1)"},
    {"ACPC6001", "DUPLICATA_ANUENCIA VARCHAR(1)"},
    {"ACPC6001", "DUPLICATA_PROTESTADA VARCHAR(1)"},
    {"ACPC6001", "PARCIAL VARCHAR(1)"},
    {"ACPC6001", "CODIGO_HISTORICO VARCHAR(1)"},
    {"ACPC6001", "CODIGO_BANCO VARCHAR(4)"},
    {"ACPC6001", "CONTA_CAIXA_ACESSO VARCHAR(6)"},   // a fixed account's six-digit cash-flow account
    {"ACPC6001", "SERIE_DCTO VARCHAR(2)"},
    {"ACPC6001", "DOCUMENTO_ORIGINAL VARCHAR(10)"},
    {"ACPC6001", "EMPRESA VARCHAR(2)"},
    {"ACPC6001", "OBSERVACAO VARCHAR(100)"},
    // read by the payable, receipt and forecast rules on the partner and company tables
    {"AUGC0301", "CIDADE VARCHAR(30)"},
    {"AUGC0301", "ENDERECO VARCHAR(50)"},
    {"AUGC0301", "CGC_CNPJ VARCHAR(18)"},
    {"AUGC0501", "FJUROS DOVALOR"},
    {"AUGC0501", "FLOCAL VARCHAR(2)"},
    {"AUGC0501", "FBCO_CRED VARCHAR(3)"},
    {"AUGC0501", "FAGENCIA VARCHAR(10)"},
    {"AUGC0501", "FCIDADE VARCHAR(30)"},
    {"AUGC0501", "FENDERECO VARCHAR(50)"},
    {"AUGC0501", "FIE VARCHAR(20)"},
    {"AUGC0501", "FCEP VARCHAR(9)"},
    {"EA", "FONE VARCHAR(20)"},
    {"EA", "INSC_EST VARCHAR(20)"},
    {"EA", "INSC_MUN VARCHAR(20)"},
    {"EA", "CEP VARCHAR(9)"},
    {"EA", "CIDADE VARCHAR(30)"},
    {"EA", "ENDERECO VARCHAR(50)"},
    {"ACEM1401", "ORDEM_COMPRA INTEGER"},
    {"ALFC30IM", "IMCODIGO INTEGER"},
    // the bank window edits every column of the record
    {"AUGC0901", "NUMERO_AGENCIA VARCHAR(5)"},
    {"AUGC0901", "NOME_AGENCIA VARCHAR(20)"},
    {"AUGC0901", "CIDADE_CNV VARCHAR(22)"},
    {"AUGC0901", "TELEFONE1 VARCHAR(13)"},
    {"AUGC0901", "TELEFONE2 VARCHAR(13)"},
    {"AUGC0901", "FAX VARCHAR(13)"},
    {"AUGC0901", "SIGLA VARCHAR(10)"},
    {"AUGC0901", "VALOR_LIMITE_CREDITO DOUBLE PRECISION"},
    {"AUGC0901", "JURO_ESPECIAL DOUBLE PRECISION"},
    {"AUGC0901", "TIPO_COBRANCA VARCHAR(1)"},
    {"AUGC0901", "CONTA_CONTABIL VARCHAR(6)"},
    {"AUGC0901", "CONTA_CNAB VARCHAR(13)"},
    {"AUGC0901", "CGC_CNAB VARCHAR(18)"},
};

// Columns a new layout needs wider: {table, column, size}.
const struct {
    const char* tabela;
    const char* campo;
    const char* tamanho;
} ALARGADAS[] = {
    {"ACXM9201", "CODIGO_BANCO", "6"},     // the other account of a pair is a six-digit account code
    {"ACRC5001", "NUMERO_DO_BANCO", "10"},
    {"ACRC50CREN", "VECODIGO", "20"},      // a sales order number
    {"ACPC6001", "CONTA_CAIXA_ACESSO", "6"},   // an older layout had 5
};

constexpr const char* INDICE_CONTROLE = "ACXM9201CONTROLEDESCX";   // MAX(CONTROLE) of the numbering

constexpr const char* TABELA_SENTINELA = "EA";
QString CampoSentinela() { return "UGATUALIZAFIN" + QString::number(std::size(COLUNAS)); }

void AtualizacaoFinanceiro(Esquema& e, bool /*force*/)
{
    Rastro r(e, "AtualizacaoFinanceiro");
    CriarColunasPorTabela(e, std::begin(COLUNAS), std::end(COLUNAS));
    for (const auto& a : ALARGADAS)
        if (e.ExisteCampo(a.tabela, a.campo) == Existencia::Sim)
            e.AlterarTamanhoCampo(a.tabela, a.campo, a.tamanho);
    if (e.ExisteCampo("ACXM9201", "CONTROLE") == Existencia::Sim)
        e.CriarIndexTabela("ACXM9201", INDICE_CONTROLE, "CONTROLE", true);
    e.DescartarCatalogo();
    e.CriarCampoTabela(TABELA_SENTINELA, CampoSentinela() + " VARCHAR(1)", "Colunas do financeiro aplicadas");
}

bool PortaoFinanceiro(Esquema& e) { return !e.VerificaExistenciaTabelaCampo(TABELA_SENTINELA, CampoSentinela()); }

const DefinePasso registroFinanceiro{"AtualizacaoFinanceiro", &AtualizacaoFinanceiro, {}, &PortaoFinanceiro};
const DefineSentinela sentinelaFinanceiro{"AtualizacaoFinanceiro", &CampoSentinela};

} // namespace

} // namespace schema
